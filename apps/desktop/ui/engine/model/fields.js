/** Raised when a stored record does not have the shape the reader needs. */
export class RecordShapeError extends Error {
    constructor(message) {
        super(message);
        this.name = 'RecordShapeError';
    }
}
/** Typed access to one record's data; absent and null are the same to the reader. */
export class Fields {
    data;
    constructor(data) {
        this.data = data;
    }
    has(name) {
        const v = this.data[name];
        return v !== undefined && v !== null;
    }
    text(name) {
        const v = this.data[name];
        if (typeof v !== 'string')
            throw new RecordShapeError(`${name} metin olmalı`);
        return v;
    }
    textOrNull(name) {
        return this.has(name) ? this.text(name) : null;
    }
    num(name) {
        const v = this.data[name];
        if (typeof v !== 'number' || !Number.isFinite(v))
            throw new RecordShapeError(`${name} sayı olmalı`);
        return v;
    }
    numOrNull(name) {
        return this.has(name) ? this.num(name) : null;
    }
    isTrue(name) {
        return this.data[name] === true;
    }
    isFalse(name) {
        return this.data[name] === false;
    }
}
