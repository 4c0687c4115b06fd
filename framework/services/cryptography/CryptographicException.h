#pragma once

#include "engine/lang/Exception.h"

namespace Kestrune::Cryptography {

/// A failure of the cipher itself: a key or initialisation vector of the wrong size, bad padding,
/// a cipher-text that is not whole blocks, or the platform's library refusing.
class CryptographicException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
    const char* KindName() const noexcept override { return "CryptographicException"; }
};

/// An authenticated message whose tag does not verify: it, its associated data, the key or the
/// nonce is not the one it was made with.
class AuthenticationTagMismatchException : public CryptographicException {
public:
    AuthenticationTagMismatchException() : CryptographicException("The computed authentication tag did not match the input authentication tag.") {}
    const char* KindName() const noexcept override { return "AuthenticationTagMismatchException"; }
};

} // namespace Kestrune::Cryptography
