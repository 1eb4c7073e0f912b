#pragma once

#include "host/kernel/settings/VUXSettingCodec.h"

class VUXPrintForm;
class VUXPrintParameters;
class VUXPrintVisuParameters;

/// Lets the host's settings keep print parameters and visualisation parameters as objects.
///
/// The confidentiality message is not stored: it is the site's, and is asked for whenever a banner is used.
class VUXPrintParametersStorage {
public:
    /// Hands the settings the readers and writers, the first time that it is called.
    static void Register();
    /// The fields of the parameters as the settings keep them: parameters that the settings cannot tell apart give
    /// equal records.
    static VUXSettingRecord Record(const VUXPrintParameters& iParameters);

private:
    /// Each lists its class's fields once, for both directions.
    template <class Archive>
    static void Transfer(Archive& ioArchive, VUXPrintParameters& ioParameters);
    template <class Archive>
    static void Transfer(Archive& ioArchive, VUXPrintVisuParameters& ioVisu);
    template <class Archive>
    static void Transfer(Archive& ioArchive, VUXPrintForm& ioForm);

    template <class Object>
    static bool Write(const VUXBaseUnknown& iObject, VUXSettingRecord& oRecord);
    template <class Object>
    static bool Read(const VUXSettingRecord& iRecord, VUXBaseUnknown& ioObject);
};
