// Test portfolios for the browser preview only (the desktop build leaves this file out):
// "?fixture=bos" starts empty, "?fixture=buyuk" loads the large benchmark portfolio.
import { generatePortfolio } from '../bench/generate';
import { createMemoryStore } from '../client/memoryStore';
import type { DataStore } from '../client/store';

export function fixtureStore(search: string): DataStore | null {
  const name = new URLSearchParams(search).get('fixture');
  if (name === 'bos') return createMemoryStore({ portfolio: {}, labels: {} });
  if (name === 'buyuk') return createMemoryStore(generatePortfolio());
  return null;
}
