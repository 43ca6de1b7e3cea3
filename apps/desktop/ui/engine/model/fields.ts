import type { JsonObject } from './types';

/** Raised when a stored record does not have the shape the reader needs. */
export class RecordShapeError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'RecordShapeError';
  }
}

/** Typed access to one record's data; absent and null are the same to the reader. */
export class Fields {
  constructor(private readonly data: JsonObject) {}

  has(name: string): boolean {
    const v = this.data[name];
    return v !== undefined && v !== null;
  }

  text(name: string): string {
    const v = this.data[name];
    if (typeof v !== 'string') throw new RecordShapeError(`${name} metin olmalı`);
    return v;
  }

  textOrNull(name: string): string | null {
    return this.has(name) ? this.text(name) : null;
  }

  num(name: string): number {
    const v = this.data[name];
    if (typeof v !== 'number' || !Number.isFinite(v))
      throw new RecordShapeError(`${name} sayı olmalı`);
    return v;
  }

  numOrNull(name: string): number | null {
    return this.has(name) ? this.num(name) : null;
  }

  isTrue(name: string): boolean {
    return this.data[name] === true;
  }

  isFalse(name: string): boolean {
    return this.data[name] === false;
  }
}
