// A copy of the object without the given keys.
export function omit(obj, ...keys) {
    const copy = { ...obj };
    for (const key of keys)
        delete copy[key];
    return copy;
}
