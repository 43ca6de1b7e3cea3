// Prints the demonstration portfolio as vault records (JSON), for filling a real window's vault.
// Usage: npx tsx e2e/demo-records.ts > records.json
import { demoData } from '../demo/portfolio';
import { toRecords } from '../engine';
process.stdout.write(JSON.stringify(toRecords(demoData())));
