/* Stand-in for the two libsodium calls base/secret.hpp makes, for the Windows platform tests
   only (libsodium is not cross-built). */
#pragma once
#include <windows.h>

#include <stddef.h>

static inline void sodium_memzero(void* p, size_t n) { SecureZeroMemory(p, n); }

/* Constant time: every byte is looked at. */
static inline int sodium_memcmp(const void* a, const void* b, size_t n) {
  const volatile unsigned char* x = (const volatile unsigned char*)a;
  const volatile unsigned char* y = (const volatile unsigned char*)b;
  unsigned char d = 0;
  for (size_t i = 0; i < n; i++) d |= x[i] ^ y[i];
  return d == 0 ? 0 : -1;
}
