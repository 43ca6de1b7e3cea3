import { Inflate } from 'fflate';

// The zip container of a workbook, read from its central directory. Every inflated byte is
// counted against one budget, so a small file that unpacks to gigabytes stops early.

export interface ZipEntry {
  name: string;
  method: number;
  encrypted: boolean;
  compressedSize: number;
  offset: number;
}

export type ZipFault = 'not_zip' | 'encrypted' | 'too_large' | 'damaged';
export class ZipError extends Error {
  constructor(readonly fault: ZipFault) {
    super(fault);
  }
}

const u16 = (b: Uint8Array, at: number) => b[at] | (b[at + 1] << 8);
const u32 = (b: Uint8Array, at: number) => (u16(b, at) | (u16(b, at + 2) << 16)) >>> 0;

function endOfDirectory(bytes: Uint8Array): number {
  const last = Math.max(0, bytes.length - 22 - 0xffff);
  for (let at = bytes.length - 22; at >= last; at--) if (u32(bytes, at) === 0x06054b50) return at;
  throw new ZipError('not_zip');
}

/** The entries named in the central directory. */
export function zipEntries(bytes: Uint8Array): Map<string, ZipEntry> {
  const end = endOfDirectory(bytes);
  const count = u16(bytes, end + 10);
  let at = u32(bytes, end + 16);
  const entries = new Map<string, ZipEntry>();
  const names = new TextDecoder('utf-8');
  for (let i = 0; i < count; i++) {
    if (at + 46 > bytes.length || u32(bytes, at) !== 0x02014b50) throw new ZipError('damaged');
    const nameLength = u16(bytes, at + 28);
    const skip = nameLength + u16(bytes, at + 30) + u16(bytes, at + 32);
    const entry: ZipEntry = {
      name: names.decode(bytes.subarray(at + 46, at + 46 + nameLength)),
      method: u16(bytes, at + 10),
      encrypted: (u16(bytes, at + 8) & 1) === 1,
      compressedSize: u32(bytes, at + 20),
      offset: u32(bytes, at + 42),
    };
    entries.set(entry.name, entry);
    at += 46 + skip;
  }
  return entries;
}

/** Counts the bytes unpacked so far against a limit shared by every entry of one file. */
export class Budget {
  used = 0;
  constructor(readonly limit: number) {}
  take(n: number): void {
    this.used += n;
    if (this.used > this.limit) throw new ZipError('too_large');
  }
}

const SLICE = 16 * 1024;

/** The entry's bytes, unpacked within the budget. */
export function unpack(bytes: Uint8Array, entry: ZipEntry, budget: Budget): Uint8Array {
  if (entry.encrypted) throw new ZipError('encrypted');
  const at = entry.offset;
  if (at + 30 > bytes.length || u32(bytes, at) !== 0x04034b50) throw new ZipError('damaged');
  const start = at + 30 + u16(bytes, at + 26) + u16(bytes, at + 28);
  const end = start + entry.compressedSize;
  if (end > bytes.length) throw new ZipError('damaged');
  const packed = bytes.subarray(start, end);
  if (entry.method === 0) {
    budget.take(packed.length);
    return packed;
  }
  if (entry.method !== 8) throw new ZipError('damaged');
  const chunks: Uint8Array[] = [];
  let size = 0;
  const inflate = new Inflate((chunk) => {
    budget.take(chunk.length);
    chunks.push(chunk);
    size += chunk.length;
  });
  try {
    for (let i = 0; i < packed.length; i += SLICE) {
      inflate.push(packed.subarray(i, i + SLICE), i + SLICE >= packed.length);
    }
    if (packed.length === 0) inflate.push(packed, true);
  } catch (e) {
    if (e instanceof ZipError) throw e;
    throw new ZipError('damaged');
  }
  const out = new Uint8Array(size);
  let o = 0;
  for (const c of chunks) {
    out.set(c, o);
    o += c.length;
  }
  return out;
}
