export * from './kinds';
export * from './build';
export * from './dedupe';
export * from './settle';
export * from './totals';
export * from './status';
