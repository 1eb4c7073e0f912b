/*
 * Checks run-time class names, casts, interfaces served through ties, factories found by name, and
 * notifications. Circle derives from Shape, and NamedShape extends Shape and serves INamed through
 * NamedShapeTie. Extension and interface are joined by a static call to the dictionary inside a
 * test, which must find them not yet joined when it begins.
 */
#include <gmock/gmock.h>

#include "host/kernel/VUXDictionary.h"
#include "host/kernel/VUXInterfaceVar.h"
#include "host/kernel/VUXNotification.h"
#include "host/kernel/VUXTie.h"

namespace objectmodeltest {

class INamed : public VUXBaseUnknown {
    VUXDeclareInterface;
    virtual std::string Name() = 0;
};
VUXImplementInterface(INamed, 1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11});

class Shape : public VUXBaseUnknown {
    VUXDeclareClass;
};
VUXImplementClass(Shape, VUXBaseUnknown);

class Circle : public Shape {
    VUXDeclareClass;
};
VUXImplementCreatableClass(Circle, Shape);

class NamedShape : public VUXBaseUnknown {
    VUXDeclareClass;
    // Asks the extended object, so a NamedShape on a Circle answers "Circle", although the
    // extension is declared for Shape.
    std::string Name() { return GetImpl()->IsA(); }
};
VUXImplementExtension(NamedShape, Shape);

class NamedShapeTie final : public VUXTie<INamed, NamedShape> {
public:
    using VUXTie::VUXTie;
    std::string Name() override { return Target().Name(); }
};

TEST(ObjectModel, KnowsAClassByItsOwnNameAndThoseOfItsBases) {
    const auto circle = VUXAdopt(Circle::CreateItself());
    EXPECT_STREQ(circle->IsA(), "Circle");
    EXPECT_TRUE(circle->IsAKindOf("Shape"));
    EXPECT_FALSE(circle->IsAKindOf("NamedShape"));
    EXPECT_EQ(VUXDynamicCast<Shape>(circle.Get()), circle.Get());
    EXPECT_EQ(VUXQuery<Shape>(circle.Get()).Get(), circle.Get());
    // Shape is implemented without the creatable macro, so it has no object to give.
    EXPECT_EQ(Shape::CreateItself(), nullptr);
}

TEST(ObjectModel, ATieOnAnExtensionServesDerivedClassesAndKeepsItsObjectAlive) {
    auto circle = VUXMakeRef<Circle>();
    EXPECT_FALSE(VUXQuery<INamed>(circle.Get()));

    VUXFillDictionary::Register(
        NamedShape::MetaObject(), INamed::MetaObject(),
        [](VUXBaseUnknown* iObject, void*) -> VUXIUnknown* { return new NamedShapeTie(iObject); });
    const VUXInterfaceVar<INamed> named = circle;
    // The query hands over a reference; adopting it releases it at the end of the statement, which
    // keeps the count below right.
    EXPECT_TRUE(VUXAdopt(circle->QueryInterface("INamed")));
    // One reference is circle's own, the other is held through named.
    EXPECT_EQ(circle->GetReferenceCount(), 2u);

    circle.Reset();
    EXPECT_EQ(named->Name(), "Circle");
    EXPECT_TRUE(VUXInterfaceVar<Shape>(named));
    EXPECT_THROW(VUXInterfaceVar<INamed>()->Name(), std::logic_error);
}

TEST(ObjectModel, FindsFactoriesByClassAndLibraryAndPrefersTheLatest) {
    static int first, second;
    VUXFillDictionary::Register("Thing", "Things", [](void*) -> void* { return &first; });
    EXPECT_EQ(VUXCreateExternalObject("Thing"), &first);
    EXPECT_EQ(VUXCreateExternalObject("Thing", nullptr, "Others"), nullptr);
    EXPECT_EQ(VUXCreateExternalObject(nullptr), nullptr);

    VUXFillDictionary::Register("Thing", "Things", [](void* iArgument) { return iArgument; });
    // The later factory returns its argument, so getting &second shows that it ran; the earlier
    // one would give &first.
    EXPECT_EQ(VUXCreateExternalObject("Thing", nullptr, "Things", &second), &second);
}

TEST(ObjectModel, ASubscriberRemovedDuringADispatchIsNotCalled) {
    VUXCallbackManager manager;
    std::string calls;
    int later = 0;
    manager.AddCallback("changed", [&](VUXNotification*) {
        calls += "a";
        // Captured by reference, because the number exists only once the next subscriber is added.
        manager.RemoveCallback(later);
    });
    later = manager.AddCallback("changed", [&](VUXNotification*) { calls += "b"; });
    manager.AddCallback("other", [&](VUXNotification*) { calls += "c"; });
    manager.DispatchCallbacks("changed");
    EXPECT_EQ(calls, "a");
}

}  // namespace objectmodeltest
