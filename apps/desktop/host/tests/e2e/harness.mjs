// What the window tests share: checks that count themselves, and small waiting helpers.
import { createServer } from 'node:http';

let passed = 0;
let failed = 0;

export async function check(name, body) {
  try {
    await body();
    passed += 1;
    console.log(`ok - ${name}`);
  } catch (error) {
    fail(error, `${name}: `);
  }
}

// A failure outside any check (the run itself broke) still counts.
export function fail(error, prefix = '') {
  failed += 1;
  console.log(`not ok - ${prefix}${error instanceof Error ? error.message : String(error)}`);
}

// Prints the summary line and ends the process with the matching status.
export function finish() {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

export function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}
