import { MEMORY_KIND } from './store';
// The browser preview's store: everything lives in this page and is gone after a reload.
export function createMemoryStore(initial) {
    let data = structuredClone(initial);
    const local = new Map();
    return {
        kind: MEMORY_KIND,
        load: async () => structuredClone(data),
        save: async (next) => {
            data = structuredClone(next);
        },
        yerel: {
            oku: async (key) => (local.has(key) ? structuredClone(local.get(key)) : null),
            yaz: async (key, value) => {
                local.set(key, structuredClone(value ?? null));
            },
        },
    };
}
