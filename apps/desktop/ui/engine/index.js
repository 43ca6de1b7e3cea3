// The engine's public surface: every operation and type the screens, the state layer and
// release checks use is exported from here under its own name.
export * from './core';
export * from './rules';
export * from './model';
export * from './catalog';
export * from './payments';
export * from './cards';
export * from './loans';
export * from './personal';
export * from './overdraft';
export * from './portfolio';
export * from './views';
export * from './state';
export * from './import';
