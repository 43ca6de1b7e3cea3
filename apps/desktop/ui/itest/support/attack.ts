// Raw-socket clients for probing the stand-in the way a hostile or broken client would.
import { connect, type Socket } from 'node:net';

export function target(): { host: string; port: number } {
  const url = new URL(process.env.BACKEND_URL ?? '');
  return { host: url.hostname, port: Number(url.port) };
}

export function open(localAddress?: string): Promise<Socket> {
  const { host, port } = target();
  return new Promise((resolve, reject) => {
    const s = connect({ host, port, localAddress }, () => resolve(s));
    s.once('error', reject);
  });
}

export interface Slow {
  sockets: Socket[];
  /** How many the server has closed so far. */
  closed: () => number;
  stop: () => void;
}

// `count` connections that send a request head one byte every `everyMs`, never finishing it.
export async function slowClients(count: number, localAddress: string, everyMs = 500): Promise<Slow> {
  const sockets = await Promise.all(Array.from({ length: count }, () => open(localAddress)));
  let closed = 0;
  for (const s of sockets) {
    s.on('error', () => {});
    s.once('close', () => closed++);
    s.write('GET /rest/v1/kayitlar HTTP/1.1\r\nHost: x\r\nX-');
  }
  const timer = setInterval(() => {
    for (const s of sockets) if (!s.destroyed) s.write('a');
  }, everyMs);
  return {
    sockets,
    closed: () => closed,
    stop: () => {
      clearInterval(timer);
      for (const s of sockets) s.destroy();
    },
  };
}

// Sends a request head (no body) and gives what the server answers before it closes.
export async function headOnly(head: string, waitMs = 10_000): Promise<{ status: number; text: string; closed: boolean }> {
  const s = await open();
  return new Promise((resolve) => {
    let text = '';
    const done = (closed: boolean) => {
      clearTimeout(timer);
      s.destroy();
      resolve({ status: Number(/^HTTP\/1\.1 (\d+)/.exec(text)?.[1] ?? 0), text, closed });
    };
    const timer = setTimeout(() => done(false), waitMs);
    s.on('data', (d) => (text += d.toString('latin1')));
    s.on('error', () => {});
    s.once('close', () => done(true));
    s.write(head);
  });
}
