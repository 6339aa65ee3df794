/*
 * Signs a payload with OpenSSL's PKCS#7 functions, using a P-256 key and a self-signed certificate
 * that are new on each call, so the bytes differ from call to call. `owned` and `require` turn
 * null and zero results into exceptions, and the owners free what exists by then.
 */
#include "builder/Signing.h"

#include <openssl/ec.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>

namespace builder {
namespace {

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL could not sign the receipt");
}

template <class T>
auto owned(T* object, void (*free)(T*)) {
  require(object != nullptr);
  return std::unique_ptr<T, void (*)(T*)>(object, free);
}

auto selfSignedCertificate(EVP_PKEY* key) {
  auto certificate = owned(X509_new(), X509_free);
  // Points into the certificate, which frees it, so it gets no owner of its own.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  const unsigned char commonName[] = "Sample receipt signer";
  // The chain stops at the first failure. Signing comes last because the signature covers the
  // fields set before it.
  require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
          X509_set_issuer_name(certificate.get(), name) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 0) &&
          X509_set_pubkey(certificate.get(), key) &&
          X509_sign(certificate.get(), key, EVP_sha256()));
  return certificate;
}

}  // namespace

Bytes signedContainer(const Bytes& payload, Lengths lengths) {
  const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = selfSignedCertificate(key.get());
  const auto input =
      owned(BIO_new_mem_buf(payload.data(), static_cast<int>(payload.size())), BIO_free_all);
  const auto output = owned(BIO_new(BIO_s_mem()), BIO_free_all);

  // With PKCS7_STREAM, PKCS7_sign leaves the payload unread until the structure is written out,
  // which is why the writing call gets `input` and the flags too.
  const int flags = PKCS7_BINARY | (lengths == Lengths::indefinite ? PKCS7_STREAM : 0);
  const auto structure =
      owned(PKCS7_sign(certificate.get(), key.get(), nullptr, input.get(), flags), PKCS7_free);
  require(i2d_PKCS7_bio_stream(output.get(), structure.get(), input.get(), flags));

  char* bytes = nullptr;
  // `output` keeps the memory, so the return copies it before the owners go.
  const long length = BIO_get_mem_data(output.get(), &bytes);
  return {bytes, static_cast<std::size_t>(length)};
}

}  // namespace builder
