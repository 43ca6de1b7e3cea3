/*
 * Starts the host through tessarin::run with its automation option on.
 */
#include "lib.hpp"

int main() { return tessarin::run({.automation = true}); }
