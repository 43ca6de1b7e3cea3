// Texts that name the operating system or its keys, in one place for every platform.
export type Platform = 'windows' | 'apple' | 'linux';

export function currentPlatform(userAgent = globalThis.navigator?.userAgent ?? ''): Platform {
  if (/Mac|iPhone|iPad/.test(userAgent)) return 'apple';
  if (/Windows/.test(userAgent)) return 'windows';
  return 'linux';
}

export function shortcutLabel(letter: string, platform = currentPlatform()): string {
  return platform === 'apple' ? `⌘${letter}` : `Ctrl+${letter}`;
}

export function searchHint(platform = currentPlatform()): string {
  return platform === 'apple' ? '⌘K' : 'Ctrl K';
}

export interface PlatformPhrases {
  /** Where the vault key is kept: "… saklanır" follows it. */
  anahtarYeri: string;
  /** The system's name. */
  sistem: string;
}

const PHRASES: Record<Platform, PlatformPhrases> = {
  windows: { anahtarYeri: 'Windows oturumuna', sistem: 'Windows' },
  apple: { anahtarYeri: 'Mac kullanıcı hesabına (Anahtar Zinciri)', sistem: 'macOS' },
  linux: { anahtarYeri: 'Linux oturumundaki anahtarlığa', sistem: 'Linux' },
};

export function platformPhrases(platform = currentPlatform()): PlatformPhrases {
  return PHRASES[platform];
}
