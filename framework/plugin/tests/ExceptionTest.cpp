/*
 * Checks the qiro exception family. Each concrete kind, caught as qiro::Exception, gives its
 * message and a non-null handler record while keeping its own type. Copies and by-value throws
 * share one record, and liveRecordCount shows that each record is deleted exactly once. A stub
 * attribute checks that getReferencedItem throws InvalidItemReferenceException for an empty
 * reference and otherwise returns the stored item.
 */
#include "qiro/Exception.h"
#include "qiro/ItemReference.h"
#include "qiro/Model.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row holds a trace label, a thrower, the expected wide message, and whether the exception
// should be a NotFoundException rather than an InvalidItemReferenceException.
struct FamilyCase {
    const char* label;
    std::function<void()> raise;
    std::wstring message;
    bool isNotFound;
};

TEST(ExceptionFamily, EveryMemberCaughtAsExceptionGivesMessageAndRecord)
{
    const FamilyCase cases[] = {
        {"wide not-found", [] { throw qiro::NotFoundExceptionImpl(std::wstring(L"Table 'Gain' not found")); },
         L"Table 'Gain' not found", true},
        {"narrow not-found", [] { throw qiro::NotFoundExceptionImpl(std::string("Key 'x' not found")); },
         L"Key 'x' not found", true},
        {"narrow high byte widens as Latin-1", [] { throw qiro::NotFoundExceptionImpl(std::string("caf\xE9")); },
         L"caf\u00E9", true},
        {"invalid item reference", [] { throw util::InvalidItemReferenceExceptionImpl(); }, L"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        bool caught = false;
        try {
            c.raise();
        } catch (const qiro::Exception& e) {
            caught = true;
            EXPECT_EQ(e.getMessage(), c.message);
            EXPECT_NE(e.getExceptionHandler(), nullptr);
            // Exactly one of the two casts must succeed, which shows each kind keeps its own type
            // when caught through the base.
            EXPECT_EQ(dynamic_cast<const qiro::NotFoundException*>(&e) != nullptr, c.isNotFound);
            EXPECT_EQ(dynamic_cast<const util::InvalidItemReferenceException*>(&e) != nullptr, !c.isNotFound);
        }
        // Fails for a thrower that throws nothing, or throws a type outside the family.
        EXPECT_TRUE(caught);
    }
}

TEST(ExceptionFamily, CopiesShareOneRecord)
{
    exceptionhandler::ExceptionHandler* original = nullptr;
    exceptionhandler::ExceptionHandler* caughtRecord = nullptr;
    try {
        qiro::NotFoundExceptionImpl error(L"index out of bounds");
        original = error.getExceptionHandler();
        qiro::NotFoundExceptionImpl copy = error; // a copy and then a by-value throw
        // The copy points at the same handler record instead of making a new one.
        EXPECT_EQ(copy.getExceptionHandler(), original);
        throw copy;
    } catch (const qiro::Exception& e) {
        caughtRecord = e.getExceptionHandler();
        EXPECT_EQ(e.getMessage(), L"index out of bounds");
    }
    EXPECT_NE(original, nullptr);
    // The record caught after the throw is the one created with the first object.
    EXPECT_EQ(caughtRecord, original);
}

TEST(ExceptionFamily, EachRecordIsDeletedExactlyOnce)
{
    // Counting from the current number keeps the test independent of records already alive.
    const long before = exceptionhandler::liveRecordCount();
    {
        qiro::NotFoundExceptionImpl error(L"Table 'Pan' not found");
        EXPECT_EQ(exceptionhandler::liveRecordCount(), before + 1);
        qiro::NotFoundExceptionImpl copy(error);
        qiro::NotFoundExceptionImpl assigned(L"other");
        // The copy adds no record, but the separate "other" object does, which gives two.
        EXPECT_EQ(exceptionhandler::liveRecordCount(), before + 2);
        assigned = copy; // the other record goes, the shared one stays
        EXPECT_EQ(exceptionhandler::liveRecordCount(), before + 1);
        try {
            throw copy;
        } catch (const qiro::Exception&) {
            // Throwing copies the object, yet the count does not change, so the thrown exception
            // shares the record too.
            EXPECT_EQ(exceptionhandler::liveRecordCount(), before + 1);
        }
    }
    // Leaving the scope destroys every holder, and the count returns to its start, so the shared
    // record went away once.
    EXPECT_EQ(exceptionhandler::liveRecordCount(), before);
}

// A minimal attribute holding only an item reference.
class ReferenceAttribute final : public qiro::Attribute {
public:
    // Starts as a default ItemReference, which getReferencedItem is expected to reject. The other
    // fields only back the reference-returning getters.
    qiro::ItemReference reference;
    std::string name = "Reference";
    double number = 0;
    std::wstring text;
    std::vector<long> longs;
    std::vector<std::wstring> texts;

    const std::string& getName() const override { return name; }
    long getValueAsLong() const override { return 0; }
    const double& getValueAsDouble() const override { return number; }
    const std::wstring& getValueAsString() const override { return text; }
    const qiro::ItemReference& getValueAsItemReference() const override { return reference; }
    const std::vector<long>& getValueAsLongVector() const override { return longs; }
    const std::vector<std::wstring>& getValueAsStringVector() const override { return texts; }
    void setValue(const std::wstring&, qiro::UpdateInfo) override {}
    void setValue(const std::vector<std::wstring>&) override {}
    void setValue(const std::vector<long>&) override {}
    void setValue(const std::wstring&) override {}
    void setValue(double) override {}
    void setValue(long) override {}
    void setValueAt(unsigned, long) override {}
    void addEventSink(qiro::AttributeEventSink*) override {}
    void removeEventSink(qiro::AttributeEventSink*) override {}
    long getValueType() const override { return qiro::ValueTypeItemReference; }
    // This is the only setter that stores anything; the test uses it to place an item.
    void setValue(const qiro::ItemReference& value) override { reference = value; }
};

TEST(ItemReference, ReferencedItemOrInvalidReferenceException)
{
    ReferenceAttribute attribute;
    EXPECT_EQ(qiro::invalidItemReference.item, nullptr);
    // The default reference counts as invalid, so this call throws.
    EXPECT_THROW(qiro::getReferencedItem(&attribute), util::InvalidItemReferenceException);

    auto* someItem = reinterpret_cast<qiro::Item*>(&attribute); // identity only, never dereferenced
    attribute.setValue(qiro::ItemReference(someItem));
    EXPECT_EQ(qiro::getReferencedItem(&attribute), someItem);
}

} // namespace
