/*
 * Hands the process to TServerApplication::Run and returns its exit code.
 */
#include "TServerApplication.h"

int main(int argc, char **argv) { return TServerApplication::Run(argc, argv); }
