export * from './money';
export * from './dates';
export * from './format';
export * from './names';
export * from './dateText';
export * from './decimal';
export * from './read';
export * from './today';
