/*
 * Returns a reference to the key's stored text; an absent key throws qiro::NotFoundException
 * naming the key.
 */
#include "StringTableImpl.h"

#include "qiro/Exception.h"

namespace tables {

const std::string& StringTableImpl::getString(const std::string& key)
{
    const auto found = entries_.find(key);
    if (found == entries_.end()) throw qiro::NotFoundExceptionImpl("Key '" + key + "' not found");
    return found->second;
}

} // namespace tables
