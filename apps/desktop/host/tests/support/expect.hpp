#pragma once
#include <gtest/gtest.h>

#include "base/error.hpp"

// Runs stmt and expects it to throw VaultError with the given code.
#define EXPECT_VAULT_ERROR(stmt, expected)                                                     \
  do {                                                                                         \
    try {                                                                                      \
      stmt;                                                                                    \
      ADD_FAILURE() << "no error, expected " << ::tessarin::vault::code_name(expected);        \
    } catch (const ::tessarin::vault::VaultError& e_) {                                        \
      EXPECT_EQ(::tessarin::vault::code_name(e_.code()), ::tessarin::vault::code_name(expected)); \
    }                                                                                          \
  } while (0)
