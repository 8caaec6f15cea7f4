#pragma once

#include <string>

namespace qfn {

// The device's and the client's identity.
namespace Identifier {

// The client id: a random UUID, AES-encrypted and Base64-encoded, made on the first call that
// brings a key and kept in the user defaults under "<reverse-domain prefix>.CID". An empty key
// only reads what is stored.
std::string getCID(const std::string& aesKey);
// The user-defaults key of the client id.
std::string cidKey();
// From the Java helper; "" when it fails.
std::string genRandomUUID();
std::string getVirtualUDID();
// The virtual id belongs to the Java side; there is nothing to reset here.
void resetVirtualUDID();

}  // namespace Identifier
}  // namespace qfn
