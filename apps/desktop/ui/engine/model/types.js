// The user's whole data in memory. Amounts are integer minor units (kuruş unless a unit is
// named), dates are YYYY-MM-DD texts, months YYYY-MM. "| null" means the stored value may be
// JSON null; "?" means the key may be absent.
export {};
