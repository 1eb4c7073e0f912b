#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "host/images/VUXPixelImage.h"
#include "host/kernel/VUXRef.h"
#include "host/kernel/VUXStreamer.h"

/// The values that the binary rep form is made of. Lists start with their length.
namespace vuxhost::nrf {

class Writer : public VUXStreamer {
public:
    template <class... Values>
    void Write(const Values&... iValues) {
        (Put(iValues), ...);
    }

private:
    void Put(int iValue) { WriteInt(iValue); }
    void Put(float iValue) { WriteFloat(iValue); }
    void Put(double iValue) { WriteDouble(iValue); }
    void Put(std::string_view iText);
    void Put(std::span<const int> iList);
    void Put(std::span<const float> iList);
    /// May be null.
    void Put(const VUXPixelImage* iImage);

    template <class T, std::size_t N>
    void Put(const std::array<T, N>& iValues) {
        for (const T value : iValues) Put(value);
    }
};

/// Nothing is allocated before the bytes are known to be there. A number that is not finite fails the reader.
class Reader : public VUXStreamer {
public:
    using VUXStreamer::VUXStreamer;

    template <class... Values>
    void Read(Values&... oValues) {
        (Get(oValues), ...);
    }

    template <class T>
    T Next() {
        T value{};
        Get(value);
        return value;
    }

    /// An enumerator or a number from 0 to iLast.
    template <class T>
    T NextUpTo(T iLast) {
        const int value = ReadInt();
        return static_cast<T>(Check(value >= 0 && value <= iLast) ? value : 0);
    }

    /// The length of a list whose items take at least iItemBytes each.
    int NextLength(std::size_t iItemBytes);

    /// Fails the reader unless the condition holds, and answers whether it is still good.
    bool Check(bool iCondition);

private:
    void Get(int& oValue) { oValue = ReadInt(); }
    void Get(short& oValue) { oValue = static_cast<short>(ReadInt()); }
    void Get(float& oValue);
    void Get(double& oValue);
    void Get(std::string& oText) { oText = ReadBytes(NextLength(1)); }
    void Get(VUXRef<VUXPixelImage>& oImage);

    template <class T>
    void Get(std::vector<T>& oList) {
        oList.resize(NextLength(sizeof(T)));
        for (T& value : oList) Get(value);
    }

    template <class T, std::size_t N>
    void Get(std::array<T, N>& oValues) {
        for (T& value : oValues) Get(value);
    }
};

}  // namespace vuxhost::nrf
