export * from './types';
export * from './tr';
export * from './context';
export * from './business';
