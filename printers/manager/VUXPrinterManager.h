#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/common/VUXPrtExport.h"
#include "framework/parameters/VUXPrintParameters.h"
#include "host/kernel/VUXNotification.h"
#include "printers/manager/VUXPrinter.h"

class VUXIPrinterManager;
class VUXPrintersSettingsCtl;
class VUXPrintStream;

/// Owns the printers of the process and keeps the user's stored choices about printing. It begins by itself when it is
/// first needed and ends at exit; the one instance serves to subscribe to its events. For one thread only.
///
/// Indices count from 0, in a list that is sorted by description.
class VUXPRT_API VUXPrinterManager : public VUXCallbackManager {
    VUXDeclareClass;

    static VUXPrinterManager* GetInstance();

    /// Reads the printers and the default parameters, unless that is done. The argument is ignored.
    static void Begin(const char* iApplication = nullptr);
    /// Stores the default printer and parameters and lets go of the printers. A later use begins again.
    static void End();

    // Events

    static const char* PrinterChanged();
    /// For other components to dispatch.
    static const char* ExtendedOptionsInfoChanged();
    /// Comes with a `VUXPrinterChangedNotification`.
    static const char* PrinterNameChanged();

    // Printers

    static int GetPrinterCount();
    /// The printers stay the manager's.
    static VUXListPtrVUXPrinter GetPrinterList();
    /// A bad index gives the fallback printer, a described one of the language "EPS".
    static VUXPrinter& GetPrinterFromIndex(int iIndex);
    static VUXPrinter& GetDefaultPrinter();
    static int GetDefaultPrinterIndex();
    /// A bad index chooses the first printer. The choice is stored with the default parameters.
    static void SetDefaultPrinterIndex(int iIndex);
    /// Reads a printer's description again and dispatches `PrinterChanged()`.
    static void RetrievePrinterDescription(int iIndex);
    static void RetrievePrinterDescription(VUXPrinter& ioPrinter);

    /// A description that no printer has yet.
    static VUXUnicodeString GeneratePrinterDescriptionSettings();
    /// Such a description, and a new setting name to keep it under.
    static void GeneratePrinterPathAndDescription(VUXUnicodeString& oPath, VUXUnicodeString& oDescription);
    /// Removes any other printer of that name, and the description that was stored under the old one. The caller
    /// stores it again with `VUXPrinter::SaveDescription`.
    static void ChangePrinterName(VUXPrinter* ioPrinter, const VUXUnicodeString& iNewName);
    /// Adds the printer that a file describes at the end of the list, and keeps its description in the settings.
    static void importPrinter(const VUXUnicodeString& iPath);
    /// Writes a described printer into an ".xml" or ".plot_cfg" file.
    static void exportPrinter(unsigned int iIndex, const VUXUnicodeString& iPath);

    // Groups. The members of a group are the descriptions of its printers, separated by ";".

    /// Answers E_FAIL, also on success.
    static HRESULT GetPrinterGroups(VUXListValVUXUnicodeString& oNames, VUXListValVUXUnicodeString& oMembers);
    /// Stores nothing when the lists are empty or differ in size. Answers E_FAIL, also on success.
    static HRESULT SetPrinterGroups(const VUXListValVUXUnicodeString& iNames,
                                    const VUXListValVUXUnicodeString& iMembers);
    static int GetPrinterGroupCount();
    /// Leaves the name alone for a bad index.
    static void GetPrinterGroupNameFromIndex(int iGroup, VUXUnicodeString& oName);
    /// The indices of those of the group's printers that exist.
    static void GetPrinterGroupListFromIndex(int iGroup, VUXRawCollint& oPrinters);

    // Stored choices

    /// As they were stored, but for their form, which `Begin` takes from the default printer.
    static VUXPrintParameters& GetDefaultParameters();
    /// Stores them at once.
    static void SetDefaultParameters(const VUXPrintParameters& iParameters);
    static void SaveDefaultParameters();
    /// The host's length unit, read anew at each call.
    static VUXPrintUnit GetDefaultUnit();
    /// Stores nothing, and the next `GetDefaultUnit` replaces it.
    static void SetDefaultUnit(VUXPrintUnit iUnit);
    /// The driver properties kept in the settings for a described printer. Both do nothing for other printers.
    static void ReadPrinterProperties(const VUXPrinter* iPrinter, VUXBaseUnknown* ioProperties);
    static void WritePrinterProperties(const VUXPrinter* iPrinter, VUXBaseUnknown* iProperties);
    /// No reference is added.
    static VUXPrintersSettingsCtl* GetPrintersSettingsCtl();

    /// The plug-in printer manager that VUXPrintPlugIn or the settings name, or null. No reference is added.
    static VUXIPrinterManager* GetIPrinterManager();

    // Files

    /// The text is overwritten by the next call.
    static const char* GetTempDirectory();
    static void GetTempDirectory(VUXUnicodeString& oDirectory);
    /// "Drivers.cfg" or the folder that holds it; empty when no place is configured.
    static void GetDriverCfgPath(VUXUnicodeString& oPath);
    /// Hands a finished file on. A described printer runs its execution script once for each copy, with VUXOUT naming
    /// the file; a Windows printer gets the bytes once, raw.
    static void Write(const VUXPrinter& iPrinter, const VUXPrintStream& iStream, int iCopies);

private:
    friend class VUXPrinterDevice;
    friend class VUXPrinterManagerDialog;  // The host's printer set-up, which lives in another library.
    friend class VUXPrinterUtility;
    friend class VUXPrintLogManager;

    VUXPrinterManager();
    ~VUXPrinterManager() override;

    static bool IsValidIndex(int iIndex);
    /// -1 when no printer has the description.
    static int GetPrinterIndex(const VUXUnicodeString& iDescription);
    static VUXPrinter* GetPrinterFromName(const VUXUnicodeString& iDescription);
    static int DescriptionExists(const VUXUnicodeString& iDescription);
    /// The descriptions of the printers that are not described ones.
    static const VUXListValVUXUnicodeString& GetQueueList();

    /// Both append a printer and answer its index.
    static int CreatePrinter();
    static int CreatePrinter(const VUXPrinter& iModel);
    /// Also removes what the settings hold for it.
    static void RemovePrinter(int iIndex);

    /// Whether it stored the default printer's index, as the list modes and a first look-up of the Windows default do.
    [[nodiscard]] static bool ReadPrinterList();
    /// Whether the spooler listed any printer.
    static bool ReadWindowsPrinterList();
    static void ReadNorrowPrinterList();
    static void ReadExternalPrinterList();
    /// Stores the Windows default printer unless the settings hold an index when it is saved, and takes the stored
    /// index as the default; answers whether it stored the Windows default.
    static bool AdoptWindowsDefaultPrinter();
    /// The folder of the description files.
    static VUXUnicodeString RetrieveXMLFilesPath();

    static void ReadGroupList();
    static void WriteGroupList();
    static void ReadDefaultPrinterIndex();
    static void WriteDefaultPrinterIndex();
    /// The index that no one chose, stored at the next save only if no index is stored by then.
    static void WriteDefaultPrinterIndexIfAbsent();
    /// Stores the index only when this process chose a printer since it last read or wrote it. Other sessions may have
    /// chosen meanwhile, and a default that this process fell back on because it could not use theirs is no choice.
    static void WriteChosenDefaultPrinterIndex();
    static void ReadDefaultParameters();
    static void WriteDefaultParameters();
    /// Writes only what this process changed since it last read or wrote the defaults, then saves as the above does.
    static void WriteChangedDefaultParameters();
    /// Saves "Print" and the printers' settings, with whatever this process wrote into them.
    static void SaveStoredChoices();

    /// Puts "NAME=value" into the process environment; "NAME=" removes the variable.
    static void PutEnv(const char* iAssignment);

    static bool _isOK;
    static int _defaultPrinter;  ///< Counts from 1, as it is stored.
    static bool _isDefaultPrinterChosen;
    static VUXPrintUnit _defaultUnit;
    static std::unique_ptr<VUXPrintParameters> _defaultParameters;
    static std::vector<VUXRef<VUXPrinter>> _printerList;
    static VUXPrinterManager* _instance;
    static bool _isPlugInFound;
    static VUXRef<VUXIPrinterManager> _pIPrinterManager;
    static VUXRef<VUXPrintersSettingsCtl> _pPrintersSettingsCtl;
    static VUXListValVUXUnicodeString _groupNames;
    static VUXListValVUXUnicodeString _printerNamesByGroup;
    static VUXListValVUXUnicodeString _queueList;
    /// Every assignment that was put, at a fixed address, since the environment may go on pointing at it.
    static std::deque<std::string> _env;
};
