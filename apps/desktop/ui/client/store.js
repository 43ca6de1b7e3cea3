export const DESKTOP_KIND = 'desktop';
export const MEMORY_KIND = 'memory';
