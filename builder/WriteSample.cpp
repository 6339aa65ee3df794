/*
 * A command-line tool that writes a sample receipt with three purchases, as a bare payload or in
 * one of three containers. A wrong argument count exits with 2, an exception with 1.
 */
#include <exception>
#include <iostream>
#include <string_view>

#include "builder/Samples.h"
#include "builder/Signing.h"

namespace {

builder::Bytes sample(std::string_view form) {
  builder::Bytes payload = builder::samplePayload(3);
  if (form == "payload") return payload;
  if (form == "unsigned") return builder::container(payload);
  if (form == "signed") return builder::signedContainer(payload);
  if (form == "streamed") return builder::signedContainer(payload, builder::Lengths::indefinite);
  throw std::invalid_argument("no such form");
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: write-sample payload|unsigned|signed|streamed FILE\n";
    return 2;
  }
  // The sample is complete before the file is opened, so an unknown form leaves an existing file
  // untouched.
  builder::writeFile(argv[2], sample(argv[1]));
} catch (const std::exception& error) {
  std::cerr << "write-sample: " << error.what() << '\n';
  return 1;
}
