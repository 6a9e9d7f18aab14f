#pragma once
// The values of a document layout as the designer's boxes show them, and
// as the printing reads them: one text per box name (txtLinIniX,
// txtResTfno, chNombre...; check boxes hold "0" or "1", the style list and
// the labour position their index, "-1" for none), kept beside the line
// table they come from.
//
// rellena() fills every box from the table (older values completed in the
// table as well); fija() sets one box and composes again each line it
// takes part in, as the line map says. graba() is the designer's save.
// The printing makes one with deFichero() and reads it; it never needs the
// designer window.

#include "documents/diseno/fichero_diseno.h"
#include "documents/diseno/mapa_diseno.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace diseno {

class ValoresDiseno {
public:
    ValoresDiseno() = default;
    ValoresDiseno(const QString& fichero, LineasDiseno tabla);

    // Reads the file (creating it from the model) and fills the boxes; `ok`
    // false (and the boxes empty) when it could not be read.
    // `avisos`: what in the file does not fit the layout (lee()).
    static ValoresDiseno deFichero(const QString& fichero, bool* ok = nullptr, QString* error = nullptr,
                                   QStringList* avisos = nullptr);

    const QString& fichero() const { return m_fichero; }
    const LineasDiseno& tabla() const { return m_tabla; }

    // Fills every box from the table and the companion.
    void rellena();

    QString texto(const QString& caja) const { return m_cajas.value(caja); }
    double numero(const QString& caja) const;
    bool marcada(const QString& caja) const { return m_cajas.value(caja) == QStringLiteral("1"); }
    int indice(const QString& caja) const;

    // Sets a box and writes the lines it composes. True when the preview
    // should be redrawn for it.
    bool fija(const QString& caja, const QString& valor);
    void fijaMarca(const QString& caja, bool marcada) { fija(caja, marcada ? QStringLiteral("1") : QStringLiteral("0")); }

    // The print styles of the style list, in order, and the one chosen
    // ("" when the stored index is none of them): what the printing tests.
    static const QStringList& estilos();
    QString estilo() const;

    // The widest of the five totals widths, never below 0 (cm).
    double Devuelve_Maximo_Ancho_Finales() const;

    // The save: an empty telephone caption becomes "@", the fault and
    // material captions are joined, the table is rebuilt and written with
    // its companion. False, with the reason, when nothing could be written.
    bool graba(QString* error = nullptr);

private:
    void compone(const DefLinea& d);
    // Fills the boxes of one line from record i; true when it wrote them.
    bool rellenaLinea(const DefLinea& d, int i);

    QString m_fichero;
    LineasDiseno m_tabla;
    QHash<QString, QString> m_cajas;
};

}  // namespace diseno
