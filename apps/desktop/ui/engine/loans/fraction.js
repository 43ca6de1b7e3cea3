function gcd(a, b) {
    let x = a < 0n ? -a : a;
    let y = b;
    while (y !== 0n)
        [x, y] = [y, x % y];
    return x;
}
export function fraction(num, den = 1n) {
    const g = gcd(num, den);
    return g > 1n ? { num: num / g, den: den / g } : { num, den };
}
