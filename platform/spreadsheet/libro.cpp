/*
 * Writes rows of cells as a one-sheet .xlsx through libxlsxwriter. The caller's rows are checked
 * against the sheet's limits, then llena puts them into a workbook built in a temporary file
 * beside the target, which is renamed over the target once it has been closed without error. The
 * variant that picks its own path reserves a name in the temporary folder and hands it to the same
 * writer. Failures come back as false, with a Spanish reason if the caller passed a string for it.
 */
#include "platform/spreadsheet/libro.h"

#include "platform/files/ficheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <map>
#include <xlsxwriter.h>

namespace hoja {

namespace {

// Counted in UTF-16 units, as QString::size() counts them.
constexpr int kMaxCaracteresCelda = 32767;  // the most a sheet cell holds

void informa(QString* error, const QString& texto) {
    if (error)
        *error = texto;
}

QByteArray utf8Celda(const QString& texto) {
    if (texto.size() <= kMaxCaracteresCelda)
        return texto.toUtf8();
    // A longer text is cut, not refused. The cut can fall inside a surrogate pair, and a lone high
    // half has no valid UTF-8 form, so it is dropped: the result may be 32766 units long.
    QString corto = texto.left(kMaxCaracteresCelda);
    if (corto.back().isHighSurrogate())
        corto.chop(1);
    return corto.toUtf8();
}

QString razon(lxw_error codigo) { return QString::fromUtf8(lxw_strerror(codigo)); }

// Fills the sheet; the first error stops it.
lxw_error llena(lxw_workbook* libro, lxw_worksheet* hoja, const std::vector<Fila>& filas,
                const OpcionesLibro& opciones) {
    // Stays null without a bold header; below, a null format means the sheet's default.
    lxw_format* negrita = nullptr;
    if (opciones.cabeceraNegrita) {
        negrita = workbook_add_format(libro);
        format_set_bold(negrita);
    }
    // One format per number format (and boldness) in use, owned by the workbook.
    std::map<std::pair<QString, bool>, lxw_format*> formatos;
    // `base` is the cell's format without a number format: the bold one or null. A cell with no
    // code of its own just takes it.
    auto formatoNumero = [&](const QString& codigo, lxw_format* base) -> lxw_format* {
        if (codigo.isEmpty())
            return base;
        // The first lookup inserts a null pointer, filled in below. Boldness is part of the key,
        // so "0.00" in a bold first row and in a later row gives two formats, each reused by the
        // cells that follow.
        lxw_format*& f = formatos[{codigo, base != nullptr}];
        if (!f) {
            f = workbook_add_format(libro);
            format_set_num_format(f, codigo.toUtf8().constData());
            if (base)
                format_set_bold(f);
        }
        return f;
    };
    // The list may be longer than a sheet is wide; stopping at LXW_COL_MAX also keeps the cast to
    // lxw_col_t from wrapping.
    for (size_t c = 0; c < opciones.anchos.size() && c < LXW_COL_MAX; ++c) {
        const double ancho = opciones.anchos[c];
        if (ancho < 0)
            continue;
        lxw_row_col_options oculta = {};
        oculta.hidden = 1;
        const lxw_col_t col = lxw_col_t(c);
        // A hidden column keeps the default width, so it has a usable one when the user shows it
        // again.
        const lxw_error e = ancho == 0 ? worksheet_set_column_opt(hoja, col, col, LXW_DEF_COL_WIDTH, nullptr, &oculta)
                                       : worksheet_set_column(hoja, col, col, ancho, nullptr);
        if (e != LXW_NO_ERROR)
            return e;
    }
    for (size_t f = 0; f < filas.size(); ++f) {
        lxw_format* formato = f == 0 ? negrita : nullptr;
        const Fila& fila = filas[f];
        for (size_t c = 0; c < fila.size(); ++c) {
            const Celda& celda = fila[c];
            const lxw_row_t r = lxw_row_t(f);
            const lxw_col_t col = lxw_col_t(c);
            lxw_error e = LXW_NO_ERROR;
            if (celda.esNumero() && std::isfinite(celda.numero())) {
                e = worksheet_write_number(hoja, r, col, celda.numero(), formatoNumero(celda.formato(), formato));
            } else if (celda.esNumero()) {
                // The sheet has no value for infinities; show what it was.
                e = worksheet_write_string(hoja, r, col, QByteArray::number(celda.numero()).constData(), formato);
            } else if (celda.esTexto() && !celda.texto().isEmpty()) {
                // Written as a string whatever it looks like, so "=1+1" doesn't become a formula.
                e = worksheet_write_string(hoja, r, col, utf8Celda(celda.texto()).constData(), formato);
            } else if (formato) {
                // Empty cells and empty texts are written only in a bold first row, to carry the
                // format; elsewhere they leave no cell.
                e = worksheet_write_blank(hoja, r, col, formato);
            }
            if (e != LXW_NO_ERROR)
                return e;
        }
    }
    return LXW_NO_ERROR;
}

}  // namespace

QString nombreHojaValido(const QString& deseado) {
    QString nombre = deseado.trimmed();
    for (QChar& c : nombre)
        if (QStringLiteral("[]:*?/\\").contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    // Excel refuses a sheet name that begins or ends with an apostrophe.
    while (nombre.startsWith(QLatin1Char('\'')))
        nombre.remove(0, 1);
    if (nombre.size() > LXW_SHEETNAME_MAX) {
        nombre.truncate(LXW_SHEETNAME_MAX);
        if (nombre.back().isHighSurrogate())
            nombre.chop(1);
    }
    // Done after the cut, which can leave an inner apostrophe at the end.
    while (nombre.endsWith(QLatin1Char('\'')))
        nombre.chop(1);
    nombre = nombre.trimmed();
    return nombre.isEmpty() ? QStringLiteral("Hoja1") : nombre;
}

double anchoDesdeTwips(int twips) {
    if (twips <= 0)
        return 0;
    // 1440 twips to the inch over 96 dots gives 15 twips a pixel.
    const double px = twips / 15.0;
    // Up to 12 pixels the width is proportional, as the 5 of margin would make it negative or too
    // small. Both forms give 1 at 12 pixels; 1500 twips are 100 pixels, (100 - 5) / 7 = 13.57
    // characters.
    return px <= 12 ? px / 12.0 : (px - 5.0) / 7.0;
}

bool escribeLibro(const QString& ruta, const std::vector<Fila>& filas, const OpcionesLibro& opciones,
                  QString* error) {
    if (ruta.trimmed().isEmpty()) {
        informa(error, QStringLiteral("No se indicó el fichero del libro."));
        return false;
    }
    const QFileInfo destino(ruta);
    if (destino.isDir()) {
        informa(error, QStringLiteral("%1 es una carpeta.").arg(ruta));
        return false;
    }
    if (!destino.absoluteDir().exists()) {
        informa(error, QStringLiteral("No existe la carpeta %1.").arg(destino.absolutePath()));
        return false;
    }
    // Both limits are checked before any file is created, and llena relies on them when it casts
    // row and column indexes to the library's narrower types.
    if (filas.size() > LXW_ROW_MAX) {
        informa(error, QStringLiteral("Demasiadas filas para una hoja de cálculo (%1).").arg(filas.size()));
        return false;
    }
    for (const Fila& f : filas)
        if (f.size() > LXW_COL_MAX) {
            informa(error, QStringLiteral("Demasiadas columnas para una hoja de cálculo (%1).").arg(f.size()));
            return false;
        }

    // The workbook is written beside the target under a name of its own and
    // takes the target's name only when complete.
    QTemporaryFile temporal(destino.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(destino.fileName())));
    // Every failed return below leaves the removal of the unfinished file to this object's
    // destructor.
    temporal.setAutoRemove(true);
    // Cleared so that the reason reported is not left over from an earlier call.
    errno = 0;
    if (!temporal.open()) {
        informa(error, QStringLiteral("No se puede escribir en la carpeta %1: %2.").arg(destino.absolutePath(), razonSistema(errno)));
        return false;
    }
    const QString nombreTemporal = temporal.fileName();
    // Closing keeps the file and its name; the library opens it again by that name.
    temporal.close();

    const QByteArray fichero = QFile::encodeName(nombreTemporal);
    lxw_workbook* libro = workbook_new(fichero.constData());
    if (!libro) {
        informa(error, QStringLiteral("No se pudo crear el libro %1.").arg(ruta));
        return false;
    }
    const QByteArray nombre = nombreHojaValido(opciones.nombreHoja).toUtf8();
    lxw_worksheet* hoja = workbook_add_worksheet(libro, nombre.constData());
    lxw_error e = hoja ? llena(libro, hoja, filas, opciones) : LXW_ERROR_SHEETNAME_ALREADY_USED;
    // Called even when llena failed, since it releases the workbook. It also writes the package to
    // disk, so its own error counts, but an earlier one is reported first.
    const lxw_error alCerrar = workbook_close(libro);  // also frees the workbook
    if (e == LXW_NO_ERROR)
        e = alCerrar;
    if (e != LXW_NO_ERROR) {
        informa(error, QStringLiteral("No se pudo escribir el libro %1: %2").arg(ruta, razon(e)));
        return false;
    }
    // A temporary file is private to its owner; the workbook gets what a new
    // file gets here, or the mode and group of the file it replaces.
    if (!ficheros::modoPara(nombreTemporal, destino.absoluteFilePath())) {
        informa(error, QStringLiteral("No se pudieron dar los permisos al libro %1.").arg(ruta));
        return false;
    }
    // rename() replaces the old file in one step.
    if (std::rename(fichero.constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0) {
        informa(error, QStringLiteral("No se pudo guardar el libro como %1.").arg(ruta));
        return false;
    }
    // The temporary name is gone; nothing is left for QTemporaryFile to remove.
    return true;
}

bool escribeLibroTemporal(const std::vector<Fila>& filas, const OpcionesLibro& opciones, QString* ruta,
                          QString* error) {
    // Qt answers "" for a TMPDIR that does not exist, which would put the
    // workbook in the current folder.
    const QString carpeta = QDir::tempPath();
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) {
        informa(error, QStringLiteral("No se puede crear el libro: la carpeta temporal %1 no existe o no es una carpeta.")
                           .arg(carpeta.isEmpty() ? qEnvironmentVariable("TMPDIR") : carpeta));
        return false;
    }
    QTemporaryFile fichero(QDir(carpeta).filePath(QStringLiteral("ostrevane-exportacion-XXXXXX.xlsx")));
    // The file must outlive this object, as the caller gets its path; from here on a failure has
    // to remove it by hand.
    fichero.setAutoRemove(false);
    errno = 0;
    if (!fichero.open()) {
        informa(error, QStringLiteral("No se puede crear el libro en la carpeta temporal %1: %2.")
                           .arg(carpeta, razonSistema(errno)));
        return false;
    }
    const QString nombre = fichero.fileName();
    fichero.close();
    // The empty file just created holds the unique name until escribeLibro replaces it with the
    // finished workbook.
    if (!escribeLibro(nombre, filas, opciones, error)) {
        QFile::remove(nombre);
        return false;
    }
    if (ruta)
        *ruta = nombre;
    return true;
}

}  // namespace hoja
