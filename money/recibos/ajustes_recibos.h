#pragma once
// ConfImpRec.ini in the data folder: the place of issue a new receipt
// proposes (line 1) and the issuer's name and address printed on every
// receipt (lines 2 to the end, one a line). Lines are read whole, so a
// comma or a quote in an address stays where it was typed; what the dialog
// writes reads back unchanged. A missing file is an empty place and no
// issuer lines.

#include "platform/files/declaracion_ajustes.h"

#include <QString>
#include <QStringList>

namespace recibos {

inline const QString kFicheroAjustes = QStringLiteral("ConfImpRec.ini");

struct Ajustes {
    QString localidad;
    QStringList expedidor;  // the issuer's lines

    // `leida` gets how the file was read (one that is not a plain file is
    // said there, and reads as the defaults).
    static Ajustes carga(ficheros::LecturaAjustes* leida = nullptr);
    // Writes the whole file; false when it could not be written, or when
    // `leida`, the read these values came from, failed (the file then
    // stays as it was).
    bool guarda(const ficheros::LecturaAjustes* leida = nullptr) const;
    // The issuer's lines as the dialog's box shows them.
    QString textoExpedidor() const { return expedidor.join(QStringLiteral("\r\n")); }
    // The box's text back to lines (CR LF, LF or CR each end one).
    static QStringList lineas(const QString& texto);

    bool operator==(const Ajustes&) const = default;
};

}  // namespace recibos
