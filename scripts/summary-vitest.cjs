// Prints "N passed, N failed" from a Vitest JSON report; extra arguments are exit codes of
// further checks (typecheck, lint), each counted as one test.
const fs = require('fs');
const [file, ...checks] = process.argv.slice(2);
let passed = 0, failed = 0;
try {
  const r = JSON.parse(fs.readFileSync(file, 'utf8'));
  passed = r.numPassedTests;
  failed = r.numFailedTests + (r.numRuntimeErrorTestSuites || 0);
  for (const s of r.testResults || []) if (s.status === 'failed' && !(s.assertionResults || []).length) failed++;
} catch {
  failed = 1;
}
for (const c of checks) (c === '0' ? passed++ : failed++);
console.log(`${passed} passed, ${failed} failed`);
