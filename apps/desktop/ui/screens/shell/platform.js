export function currentPlatform(userAgent = globalThis.navigator?.userAgent ?? '') {
    if (/Mac|iPhone|iPad/.test(userAgent))
        return 'apple';
    if (/Windows/.test(userAgent))
        return 'windows';
    return 'linux';
}
export function shortcutLabel(letter, platform = currentPlatform()) {
    return platform === 'apple' ? `⌘${letter}` : `Ctrl+${letter}`;
}
export function searchHint(platform = currentPlatform()) {
    return platform === 'apple' ? '⌘K' : 'Ctrl K';
}
const PHRASES = {
    windows: { anahtarYeri: 'Windows oturumuna', sistem: 'Windows' },
    apple: { anahtarYeri: 'Mac kullanıcı hesabına (Anahtar Zinciri)', sistem: 'macOS' },
    linux: { anahtarYeri: 'Linux oturumundaki anahtarlığa', sistem: 'Linux' },
};
export function platformPhrases(platform = currentPlatform()) {
    return PHRASES[platform];
}
