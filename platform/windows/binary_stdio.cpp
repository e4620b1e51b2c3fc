// The standard streams in binary mode from the start (files are opened "wb"):
// each line the programs write ends in \n as on Linux, so the lab's output is
// byte for byte the same.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace {

const bool binaryStdio = [] {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  return true;
}();

}  // namespace
