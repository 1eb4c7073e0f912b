#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXString.h"
#include "host/kernel/VUXTypes.h"
#include "host/kernel/VUXUnicodeString.h"

class VUXPrintGenerator;
class VUXPrintParameters;
class VUXPrintTransformation;
class VUXPrtModel;

/// The base of the readers that replay a file into a generator. They live in other libraries, are created by name and
/// have a single owner. Operations that return an int answer 1 for success.
class VUXPRT_API VUXPrintInterpreter {
public:
    explicit VUXPrintInterpreter(const VUXString& iLanguage);
    VUXPrintInterpreter(const VUXPrintInterpreter&) = default;
    VUXPrintInterpreter& operator=(const VUXPrintInterpreter&) = default;
    virtual ~VUXPrintInterpreter();

    /// Millimetres. While the bounds are unknown, they are measured by replaying the file.
    virtual int GetSize(float& oWidth, float& oHeight);
    virtual int GetPageCount(unsigned int& oCount);
    virtual void GetBounds(float& oXMin, float& oXMax, float& oYMin, float& oYMax);
    /// Pages count from 1. From now on only this one is replayed.
    virtual int SetCurrentPage(unsigned int iPage);
    virtual int SetAllPages(unsigned char iAllPages);
    virtual int GetTitle(VUXUnicodeString& oTitle);
    virtual int GetInfos(VUXListValVUXUnicodeString& oInfos);
    virtual int GetVersion(unsigned int& oVersion);
    /// Reads the file into a model; the base gives null.
    virtual HRESULT Interpret(VUXPrtModel** oModel);
    /// Transformations stay their caller's.
    virtual HRESULT GetTransformations(VUXPrintTransformation** oTransformations);
    virtual HRESULT SetTransformations(VUXPrintTransformation* iTransformations);
    /// Draws the file with the public operations of a generator that the caller begins and ends.
    virtual int Replay(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters) = 0;

    /// `Replay`, or 0 for a null generator.
    int Run(VUXPrintGenerator* iGenerator, const VUXPrintParameters& iParameters);

protected:
    float _xMin = 0;  ///< The bounds are unknown while they enclose a single point.
    float _yMin = 0;
    float _xMax = 0;
    float _yMax = 0;
    unsigned int _currentPage = 0;
    unsigned char _allPages = 1;
    VUXPrintTransformation* _transformations = nullptr;
    VUXString _language;
};
