/*
 * Writes a grid out as a typed workbook or as comma-separated text, and falls back from the first
 * to the second. Exporta_Rejilla tries Exporta_Excel, and when that fails it asks for a path and
 * hands the grid to Exporta_Fichero. Both routes read the cells through TextMatrix and leave out
 * the contents of columns of width 0, but only the workbook chooses between number and text, cell
 * by cell, in Celda_Libro. The error text set by Exporta_Excel links the two routes: empty, it
 * leads to the warning about a missing spreadsheet program, otherwise it is shown as the reason.
 */
#include "core/basico/exporta.h"

#include "core/datos/ConfGralEstado.h"
#include "core/basico/conversiones.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"
#include "platform/grid/rejilla.h"
#include "platform/spreadsheet/libro.h"
#include "platform/spreadsheet/programa_hojas.h"
#include "platform/ui/dialogos.h"
#include "platform/vb/ansi.h"
#include "platform/vb/numeros.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace Basico {

namespace {

const QString kTituloPrograma = QStringLiteral("Ostrevane");
const QString kTituloSelector = QStringLiteral("Adjuntos");

// Quoting is decided on the text Texto_Exportable returns, not on the raw cell. A returned 5" x 3
// goes out as "5"" x 3", and the closing comma belongs to the field, so each row ends in a comma.
QString campo(const QString& celda) {
    if (celda.isEmpty())
        return QStringLiteral("\" \",");
    QString texto = Texto_Exportable(celda);
    if (texto.contains(u',') || texto.contains(u'"'))
        return u'"' + texto.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QStringLiteral("\",");
    return texto + u',';
}

// Texts that read as numbers but would not survive as one: see the header.
bool esCodigo(const QString& texto) {
    const QString t = texto.trimmed();
    // These characters count anywhere in the text, so "1D3" is kept as a text just like "12E4".
    for (QChar c : t)
        if (QStringLiteral("+&eEdD").contains(c))
            return true;
    // Signs, opening brackets and blanks are skipped to judge the first digit: "-007" is a code.
    // "0" alone and "0,50" are not, since neither a digit nor a point follows the zero.
    qsizetype i = 0;
    while (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'(' || t.at(i) == u' ' || t.at(i) == u'\t'))
        ++i;
    // In the runtime's reading "0.123" is 123 ("." groups thousands).
    return i + 1 < t.size() && t.at(i) == u'0' && (t.at(i + 1).isDigit() || t.at(i + 1) == u'.');
}

// The sheet's number format that shows the value as the text did: its
// decimals, and thousands grouping when the text had it.
QString formatoComo(const QString& texto) {
    // "1.234,50" has two digits after the comma and a point, which gives "#,##0.00"; a plain "12"
    // gives an empty format.
    const qsizetype coma = texto.indexOf(u',');
    int decimales = 0;
    // The test on `coma` matters: without a comma it is -1, and the loop would start at 0 and
    // count the whole digits as decimals.
    for (qsizetype i = coma + 1; coma >= 0 && i < texto.size() && texto.at(i).isDigit(); ++i)
        ++decimales;
    const bool agrupa = texto.contains(u'.');
    if (!agrupa && decimales == 0)
        return QString();
    QString formato = agrupa ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimales > 0)
        formato += u'.' + QString(decimales, u'0');
    return formato;
}

}  // namespace

// Three readings are tried in order and the first that fits wins: the point form of the column,
// the money formatters' point, then the runtime's reading. A text that fits none stays a text.
hoja::Celda Celda_Libro(const QString& texto, bool conPunto) {
    if (conPunto) {
        static const QRegularExpression numero(QStringLiteral("^\\s*-?\\d+(?:\\.(\\d+))?\\s*$"));
        if (const QRegularExpressionMatch m = numero.match(texto); m.hasMatch()) {
            // The length is 0 when the text has no decimals, so "12" gets no format while "2.125"
            // gets "0.000". A text that does not match the pattern goes on to the readings below.
            const qsizetype decimales = m.capturedLength(1);
            return hoja::Celda(texto.trimmed().toDouble(),
                               decimales > 0 ? QStringLiteral("0.") + QString(decimales, u'0') : QString());
        }
    }
    // The money formatters write "." as the decimal point ("50.00"): one
    // point followed by other than three digits groups no thousands, so it
    // is that point (the runtime's reading would make 5000 of it).
    static const QRegularExpression punto(QStringLiteral("^\\s*-?\\d+\\.(\\d{1,2}|\\d{4,})\\s*$"));
    if (const QRegularExpressionMatch m = punto.match(texto); m.hasMatch())
        return hoja::Celda(texto.trimmed().toDouble(), QStringLiteral("0.") + QString(m.capturedLength(1), u'0'));
    bool numero = false;
    const double valor = vb::CDbl(texto, &numero);
    // A code can be read as a number without trouble, so success in CDbl is not enough; "007"
    // would lose its zeros here.
    if (!numero || esCodigo(texto))
        return hoja::Celda(texto);
    return hoja::Celda(valor, formatoComo(texto));
}

QString Texto_Exportable(const QString& texto) {
    return Codifica_SQL(texto).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

QByteArray Texto_Csv(const QString& titulo, const Rejilla& rejilla) {
    QString texto;
    // The title is written as it stands, without the quoting of campo.
    if (!titulo.isEmpty())
        texto += titulo + QStringLiteral("\r\n");
    for (int r = 0; r < rejilla.Rows(); ++r) {
        for (int c = 0; c < rejilla.Cols(); ++c)
            if (rejilla.ColWidth(c) != 0)
                texto += campo(rejilla.TextMatrix(r, c));
        texto += QStringLiteral("\r\n");
    }
    return vb::aAnsi(texto);
}

bool Exporta_Fichero(const QString& titulo, const Rejilla& rejilla, const QString& fichero) {
    const QString ruta = ficheros::buscaNombre(Ruta_Fichero(fichero));
    // A blank name stops at the first test, so nothing is written and the user gets the same error
    // message as for a failed write.
    if (fichero.trimmed().isEmpty() || !ficheros::escribeAtomico(ruta, Texto_Csv(titulo, rejilla))) {
        ui::dialogos().mensaje(QStringLiteral("No se pudo escribir el fichero \"%1\".").arg(ruta), ui::Icono::Error,
                               kTituloPrograma);
        return false;
    }
    ui::dialogos().mensaje(kExportacionConcluida, ui::Icono::Informacion, ui::kTituloAtencion);
    return true;
}

bool Exporta_Excel(const Rejilla& rejilla, QString* error, const QList<int>& columnasPunto) {
    // Cleared first so that text left from an earlier call is not taken for a failure when the
    // return below leaves it empty.
    if (error)
        error->clear();
    if (!hoja::hayProgramaHojas())
        return false;

    std::vector<hoja::Fila> filas;
    filas.reserve(size_t(rejilla.Rows()));
    for (int r = 0; r < rejilla.Rows(); ++r) {
        // One entry per grid column, hidden ones included, so that the index stays the column
        // number.
        hoja::Fila fila(size_t(rejilla.Cols()));
        for (int c = 0; c < rejilla.Cols(); ++c) {
            const QString texto = rejilla.TextMatrix(r, c);
            // The point form applies only below the fixed rows; titles take the ordinary reading.
            if (rejilla.ColWidth(c) != 0 && !texto.isEmpty())
                fila[size_t(c)] = Celda_Libro(texto, r >= rejilla.FixedRows() && columnasPunto.contains(c));
        }
        filas.push_back(std::move(fila));
    }
    hoja::OpcionesLibro opciones;
    for (int c = 0; c < rejilla.Cols(); ++c)
        opciones.anchos.push_back(rejilla.ColWidth(c) > 0 ? hoja::anchoDesdeTwips(rejilla.ColWidth(c)) : -1.0);

    // The workbook lives in the temporary folder, unsaved as far as the user
    // is concerned, like a new workbook of the spreadsheet program.
    QString ruta;
    QString razon;
    // The workbook is opened only once it is written, and `razon` comes from whichever step
    // failed.
    if (!hoja::escribeLibroTemporal(filas, opciones, &ruta, &razon) || !hoja::abreLibro(ruta, &razon)) {
        // A workbook that was written but could not be opened is removed from the temporary
        // folder.
        if (!ruta.isEmpty())
            QFile::remove(ruta);
        if (error)
            *error = razon;
        return false;
    }
    return true;
}

QString Fichero_Exportacion() {
    return ui::dialogos().ficheroGuardar(kTituloSelector, confGralEstado().carpetaPrograma());
}

void Avisa_Sin_Libro(const QString& error) {
    if (error.isEmpty())
        ui::dialogos().mensaje(kAvisoSinExcel, ui::Icono::Aviso, ui::kTituloAtencion);
    else
        ui::dialogos().mensaje(QStringLiteral("No se pudo exportar al libro de hojas de cálculo.\n%1\n\n%2")
                                   .arg(error, kPasaATexto),
                               ui::Icono::Aviso, ui::kTituloAtencion);
}

bool Exporta_Rejilla(const Rejilla& rejilla, const QList<int>& columnasPunto) {
    QString error;
    if (Exporta_Excel(rejilla, &error, columnasPunto))
        return true;
    Avisa_Sin_Libro(error);
    const QString ruta = Fichero_Exportacion();
    if (ruta.isEmpty())
        return false;
    // The title is empty, so the text file starts directly with row 0.
    return Exporta_Fichero(QString(), rejilla, ruta);
}

}  // namespace Basico
