#pragma once
// What one full-page print run shares between its blocks and tables: the
// document, its layout values, the print-local copy of the party, the
// grouped labour rows, the table's right edge and the failures met so far.
// Blocks and tables draw on impresion::impresora(), in centimetres.

#include "core/basico/estado.h"
#include "core/basico/fuentes_impresion.h"
#include "documents/documento/documento.h"
#include "documents/diseno/valores_diseno.h"
#include "platform/db/base.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

namespace impresion {
class Impresora;
}

namespace impresionDocumento {

// What the article rows need of an article, read once per code and run.
struct DatosArticulo {
    QString referencia;
    bool especifica = false;
};

class Trabajo {
public:
    Trabajo(const documentos::Documento& doc, const diseno::ValoresDiseno& valores);

    const documentos::Documento& doc;
    const diseno::ValoresDiseno& v;
    impresion::Impresora& p;

    QString tipo;     // kind code, for the fonts
    QString serie;    // the series as the document holds it, for the fonts
    fuentesImpresion::Fuentes fuentes;  // read once for the run
    QString fichero;  // the layout file
    documentos::Tercero tercero;  // the party as printed (never the window's)
    bool serieImpresa = false;
    bool referencias = false;
    bool muestraPrecios = true;
    QList<Basico::Linea_Obra> obra;  // Lineas_Obra_Impresion
    double Borde_Derecho_Tabla = 0;
    // A table has been printed on this run: the next one continues below
    // it instead of printing the page blocks again.
    bool tablaImpresa = false;
    QStringList fallos;
    // Printed, but the user should know: what the layout file holds out of
    // its range, a block that did not fit.
    QStringList avisos;

    // Layout boxes.
    double n(const char* caja) const { return v.numero(QLatin1String(caja)); }
    QString t(const char* caja) const { return v.texto(QLatin1String(caja)); }
    bool marca(const char* caja) const { return v.marcada(QLatin1String(caja)); }
    double fondoTabla() const { return n("txtLinIniY") + n("txtLinAlto"); }

    bool Es_Recuadro() const;
    bool Es_Recuadro_Suavizado() const;
    bool Es_Preimpreso() const;

    // The font of a printed element on the printer, and an element's colour.
    void fuente(const QString& seccion, const QString& elemento) const;
    QString color(const QString& seccion, const QString& elemento) const;

    // The labour total and the base as the document shows them.
    double manoObra() const;
    double base() const;
    bool tieneObra() const { return !obra.isEmpty(); }

    void falla(const QString& motivo);
    bool fallado() const { return !fallos.isEmpty(); }

    // The three header blocks, in their order.
    void imprimeBloques();
    // New page: blocks again and the table top, or 1 cm with chHoja1.
    void Nueva_Pagina();

    // Ventas.mdb for the run's lookups; nullptr when it cannot be opened.
    db::Base* ventas();
    // Ends the run's read of Ventas.mdb once the pages are laid out; no
    // lookup may follow.
    void sueltaVentas();
    DatosArticulo articulo(const QString& codigo);
    QString codigoSegunReferencia(const QString& referencia);
    QString concepto(const QString& codigo);

private:
    std::optional<db::Base> m_ventas;
    bool m_ventasProbada = false;
    QHash<QString, DatosArticulo> m_articulos;
};

}  // namespace impresionDocumento
