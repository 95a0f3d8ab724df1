/*
 * Resolves an item-reference attribute to its item, throwing the invalid-reference exception when
 * its item equals invalidItemReference's.
 */
#include "qiro/ItemReference.h"

#include "qiro/Exception.h"
#include "qiro/Model.h"

namespace qiro {

Item* getReferencedItem(const Attribute* attribute)
{
    const ItemReference& reference = attribute->getValueAsItemReference();
    if (reference.item == invalidItemReference.item) throw util::InvalidItemReferenceExceptionImpl();
    return reference.item;
}

} // namespace qiro
