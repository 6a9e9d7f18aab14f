/*
 * Checks what the window's boxes hold and runs the export they describe. Comprueba_Datos() comes
 * first and returns the first objection with the box it belongs to; Exporta_Asientos() then builds
 * the entries of the period and hands them to the Access or the ContaPlus writer. Its outcome
 * separates a refusal, which the user can mend in a box, from a failure of reading or writing.
 */
#include "money/informes/exportacion_asientos.h"

#include "core/datos/ficheros_propios.h"
#include "core/datos/rutas.h"
#include "money/informes/asientos_access.h"
#include "money/informes/asientos_contaplus.h"
#include "platform/files/ficheros.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"

#include <QFileInfo>

namespace asientos {

namespace {

// A refusal carries its text in `aviso`; the counts and `resultado` stay at their defaults.
Exportacion rechazada(Campo campo, const QString& texto) {
    Exportacion x;
    x.estado = Exportacion::Estado::Rechazada;
    x.aviso = Aviso{campo, texto};
    return x;
}

Exportacion fallida(const db::Resultado& r) {
    Exportacion x;
    x.estado = Exportacion::Estado::Fallida;
    x.resultado = r;
    return x;
}

}  // namespace

std::optional<Aviso> Comprueba_Datos(const Campos& c) {
    const Cuentas& k = c.ajustes.cuentas;
    // Empty is no text at all: a code of blanks passes.
    if (k.compras.isEmpty())
        return Aviso{Campo::Compras, QStringLiteral("El código de la subcuenta de compras es necesario.")};
    if (k.ivaSoportado.isEmpty())
        return Aviso{Campo::IvaSop, QStringLiteral("El código de la subcuenta de Iva soportado es necesario.")};
    if (k.ventas.isEmpty())
        return Aviso{Campo::Ventas, QStringLiteral("El código de la subcuenta de ventas es necesario.")};
    if (k.ivaRepercutido.isEmpty())
        return Aviso{Campo::IvaRep, QStringLiteral("El código de la subcuenta de IVA repercutido es necesario.")};
    if (k.caja.isEmpty())
        return Aviso{Campo::Caja, QStringLiteral("El código de la subcuenta de caja es necesario.")};
    if (!vb::IsDate(c.fechaIni))
        return Aviso{Campo::FechaIni, QStringLiteral("La fecha inicial es necesaria.")};
    if (!vb::IsDate(c.fechaFin))
        return Aviso{Campo::FechaFin, QStringLiteral("La fecha final es necesaria.")};
    // The text must be known to be a number before numeroInicial() converts it for the range check
    // further down.
    if (!vb::IsNumeric(c.numeracion))
        return Aviso{Campo::Numeracion, QStringLiteral("El comienzo de numeración no es válido.")};
    if (c.ajustes.ruta.isEmpty())
        return Aviso{Campo::Ruta, QStringLiteral("La ruta del fichero a crear es necesaria.")};
    // No entries have been built yet, so the count is 0 and just the starting number is judged;
    // Exporta_Asientos() repeats the test with the real count.
    if (const QString t = numeracionFuera(numeroInicial(c.numeracion), 0); !t.isEmpty())
        return Aviso{Campo::Numeracion, t};
    // Tested on the resolved path, the one the export will write, not on the text as typed.
    if (const std::optional<QString> t = destinoNoValido(rutaExportacion(c.ajustes.ruta)))
        return Aviso{Campo::Ruta, *t};
    return std::nullopt;
}

QString rutaExportacion(const QString& tecleada) {
    return ficheros::buscaNombre(Basico::Ruta_Fichero(tecleada));
}

std::optional<QString> destinoNoValido(const QString& ruta) {
    const QFileInfo info(ruta);
    if (info.isDir())
        return QStringLiteral("%1 es una carpeta: escriba también el nombre del fichero a crear.").arg(ruta);
    // The folder must exist beforehand, since the export does not create it.
    if (!QFileInfo(info.absolutePath()).isDir())
        return QStringLiteral("No existe la carpeta %1.").arg(info.absolutePath());
    // Only a new name or a plain file is written: not a device, a FIFO, a
    // socket or a link to nothing.
    const bool existe = info.exists() || info.isSymLink();
    // A link to nothing does not "exist" for QFileInfo, which follows links; isSymLink() is what
    // catches it, and isFile() then refuses it.
    if (existe && !info.isFile())
        return QStringLiteral("%1 no es un fichero normal y no puede sustituirse por la exportación: elija otro nombre.")
            .arg(ruta);
    // Named as the file it would replace: a link's target.
    const QString nombre = QFileInfo(existe ? info.canonicalFilePath() : ruta).fileName();
    switch (Basico::ficheroPropio(ruta)) {
    case Basico::FicheroPropio::Programa:
        return QStringLiteral("%1 es un fichero del programa y no puede sustituirse por la exportación: elija otro "
                              "nombre.")
            .arg(nombre);
    case Basico::FicheroPropio::Datos:
        return QStringLiteral("%1 es un fichero de datos del programa y no puede sustituirse por la exportación: "
                              "elija otro nombre u otra carpeta.")
            .arg(nombre);
    case Basico::FicheroPropio::Ninguno:
        break;
    }
    return std::nullopt;
}

// Expects dates and number that passed Comprueba_Datos(), as they are converted here without
// another look at the text.
Exportacion Exporta_Asientos(const Campos& c, const QString& ruta) {
    const Periodo p{vb::CDateDia(c.fechaIni), vb::CDateDia(c.fechaFin)};
    const double inicio = numeroInicial(c.numeracion);
    // The range is tested before the cast to qint64 below, because converting a double that does
    // not fit the integer is undefined.
    if (const QString t = numeracionFuera(inicio, 0); !t.isEmpty())
        return rechazada(Campo::Numeracion, t);
    const Entradas e = construye(p, c.ajustes.cuentas, qint64(inicio));
    if (!e.resultado)
        return fallida(e.resultado);
    // How many records the period gives is known only after building them; the number range is
    // tested again with that count, still before any file is written.
    if (const QString t = numeracionFuera(inicio, e.registros.size()); !t.isEmpty())
        return rechazada(Campo::Numeracion, t);
    Exportacion x;
    x.asientos = e.registros.size();
    if (c.destino == Destino::Access) {
        x.resultado = Exporta_Access(ruta, e.registros);
    } else {
        QStringList fuera;
        x.resultado = Exporta_ContaPlus(ruta, e.registros, &x.bytes, &fuera);
        // Invoices that do not fit are the user's to solve, so this becomes a refusal tied to the
        // format; other errors of the writer fall through to Fallida.
        if (!fuera.isEmpty())
            return rechazada(Campo::Formato, x.resultado.texto);
    }
    if (!x.resultado)
        x.estado = Exportacion::Estado::Fallida;
    return x;
}

}  // namespace asientos
