export * from './banks';
export * from './colours';
export * from './gradients';
export * from './categories';
export * from './icons';
