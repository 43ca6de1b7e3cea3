/*
 * Runs the application with its default options and exits with its status.
 */
#include "app/app.hpp"

int main() { return tessarin::run(); }
