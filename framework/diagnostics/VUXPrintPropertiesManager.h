#pragma once

#include "framework/common/VUXPrtExport.h"
#include "host/kernel/VUXLists.h"
#include "host/kernel/VUXUnicodeString.h"

enum PrintInfoType : int {
    kPrintInfoMessage = 0,
    kPrintInfoWarning = 1,
    kPrintInfoError = 2,
};

enum OnErrorAction : int {
    kOnErrorContinue = 0,
    kOnErrorStop = 1,
};

/// What the output is meant for; drivers choose their profile by it.
enum VUXPrintApplicationName : int {
    kApplicationDefault = 0,
    kApplicationATA = 1,
    kApplicationTextEscapes = 2,
    kApplicationSplines = 3,
};

/// How much of the drawing's structure the output keeps.
enum VUXPrintSemanticalLevel : int {
    kSemanticalDiscretized = 0,
    kSemanticalPolylines = 1,
    kSemanticalConics = 2,
    kSemanticalSoftware = 3,
    kSemanticalSplines = 4,
};

/// The process-wide state of print runs, above all the messages that a run leaves for the host to show. Unguarded.
class VUXPRT_API VUXPrintPropertiesManager {
public:
    /// An instance turns the low-memory test off, and its end turns it on. The library keeps one from load to exit.
    VUXPrintPropertiesManager();
    ~VUXPrintPropertiesManager();

    static void AddInfo(PrintInfoType iType, VUXUnicodeString iMessage);
    static void ClearInfo();
    static int GetNbInfo();
    /// The index counts from 0 and must be below `GetNbInfo()`.
    static PrintInfoType GetInfoType(int iIndex);
    static VUXUnicodeString GetInfoMsg(int iIndex);

    static OnErrorAction GetOnErrorAction();
    static void SetOnErrorAction(OnErrorAction iAction);
    static VUXPrintApplicationName GetPlannedApplication();
    static void SetPlannedApplication(VUXPrintApplicationName iApplication);
    static int GetCurrentPrintingApplication();
    static void SetCurrentPrintingApplication(int iApplication);
    static VUXPrintSemanticalLevel GetSemanticalLevel();
    static void SetSemanticalLevel(VUXPrintSemanticalLevel iLevel);
    /// 0 outside drafting jobs.
    static double GetStrokeFontPrintRatio();
    static void SetStrokeFontPrintRatio(double iRatio);
    static int GetTilingEnable();
    static void SetTilingEnable(int iEnable);
    static int GetTilingMode();
    static void SetTilingMode(int iMode);

    /// 1 when more than iRatio of the memory is used and no block as large as the remaining share can be had.
    static int IsLowMemory(float iRatio);
    /// The extension of a file name; that of "plot.cgm.3" is "cgm".
    static VUXUnicodeString GetPathFileExtn(VUXUnicodeString iPath);

private:
    static VUXRawCollint _infoType;
    static VUXListValVUXUnicodeString _infoMsg;
    static OnErrorAction _onErrorAction;
    static VUXPrintApplicationName _plannedApplication;
    static int _currentPrintingApplication;
    static VUXPrintSemanticalLevel _semanticalLevel;
    static double _strokeFontPrintRatio;
    static int _tilingEnable;
    static int _tilingMode;
    static bool _print_no_low_memory_detection;
};
