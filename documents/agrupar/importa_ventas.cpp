/*
 * Turns a sheet of quantities, clients across and articles down, into one stored document per
 * client column. importa() drives the run: leeHoja reads the rows, codigosDe takes the two code
 * lists from the sheet's edges, compruebaCodigos looks the codes up, and then, column by column,
 * construye makes a document value that almacen::guarda stores before the next is built. Nothing
 * is stored until the reading and the code check have passed, but documents already saved stay
 * saved when a later column fails. Sheet positions count from 1 and the lists from 0 without the
 * heading, hence the offset of 2 throughout.
 */
#include "documents/agrupar/importa_ventas.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "documents/agrupar/facturas_serie.h"
#include "documents/almacen/almacen_documento.h"
#include "documents/documento/busqueda_articulo.h"
#include "documents/documento/calculos_documento.h"
#include "documents/documento/tercero_documento.h"
#include "documents/impresion/impresion_documento.h"
#include "documents/numeracion/series.h"
#include "masters/clientes/clientes.h"
#include "platform/db/base.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/printer/impresora.h"
#include "platform/printer/impresora_actual.h"
#include "platform/spreadsheet/lector.h"
#include "platform/vb/tecleado.h"

#include <QFileInfo>
#include <cmath>

namespace importaVentas {

// The match is exact, so these texts must stay the same as those of entradasDestino. The second
// value is the Corrector that construye hands to almacen::nuevo: 0 for Presupuestos, 1 for the
// other two.
std::optional<Destino> destinoDe(const QString& texto) {
    if (texto == QLatin1String("Presupuestos"))
        return Destino{documentos::Tipo::Pres, 0, texto};
    if (texto == QLatin1String("Albaranes"))
        return Destino{documentos::Tipo::Alb, 1, texto};
    if (texto == QLatin1String("Facturas"))
        return Destino{documentos::Tipo::Fact, 1, texto};
    return std::nullopt;
}

QStringList entradasDestino() {
    return {QStringLiteral("Presupuestos"), QStringLiteral("Albaranes"), QStringLiteral("Facturas")};
}

QString textoCelda(const hoja::Celda& c) {
    if (c.esTexto())
        return c.texto();
    // A cell that is neither text nor number reads as a blank, which ends a code list in
    // codigosDe.
    if (!c.esNumero())
        return QString();
    const double v = c.numero();
    // The bound keeps the value well inside qint64 and inside the whole numbers a double holds
    // exactly, so the cast loses nothing.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    // Fifteen significant digits drop the binary rounding tail: 0.30000000000000004 reads "0.3".
    return QString::number(v, 'g', 15);
}

namespace {

// Row and column count from 1, as in the sheet. Rows may differ in length, so the column is
// checked against its own row, and a position outside the data reads as blank instead of failing.
QString celda(const std::vector<hoja::Fila>& filas, int fila, int columna) {
    if (fila < 1 || size_t(fila) > filas.size())
        return QString();
    const hoja::Fila& f = filas[size_t(fila - 1)];
    if (columna < 1 || size_t(columna) > f.size())
        return QString();
    return textoCelda(f[size_t(columna - 1)]);
}

}  // namespace

Codigos codigosDe(const std::vector<hoja::Fila>& filas) {
    Codigos c;
    // Starts at 2 because row 1 holds the clients; the corner cell is not read at all.
    for (int r = 2; r <= kMaximo; ++r) {
        const QString t = celda(filas, r, 1);
        // The first blank ends the list even when codes follow: with rows 2, 3 and 5 filled, only
        // two articles are taken. A gap can therefore not shift the index of a later code away
        // from its row.
        if (t.trimmed().isEmpty())
            break;
        // Only the test for a blank trims. The code keeps its own blanks and is looked up with
        // them.
        c.articulos.append(t);
    }
    for (int col = 2; col <= kMaximo; ++col) {
        const QString t = celda(filas, 1, col);
        if (t.trimmed().isEmpty())
            break;
        c.clientes.append(t);
    }
    return c;
}

bool leeHoja(const QString& ruta, std::vector<hoja::Fila>* filas, QString* error) {
    const QFileInfo info(ruta);
    if (!info.exists()) {
        *error = QStringLiteral("No existe el archivo %1.").arg(ruta);
        return false;
    }
    if (!info.isFile()) {
        *error = QStringLiteral("%1 no es un fichero normal; no se importa.").arg(ruta);
        return false;
    }
    if (!hoja::leeLibro(ruta, filas, error))
        return false;
    // Each list must end (a blank cell) by row or column 32,767: a list
    // read to that row without a blank is too long.
    const Codigos c = codigosDe(*filas);
    // Rows 2 to 32,767 hold 32,766 codes, which is kMaximo - 1, so a list of that size met no
    // blank. One code fewer leaves row 32,767 blank and passes.
    const bool filasDeMas = c.articulos.size() == kMaximo - 1;
    const bool columnasDeMas = c.clientes.size() == kMaximo - 1;
    if (filasDeMas || columnasDeMas) {
        *error = QStringLiteral("La hoja pasa de %1 %2; no se importa nada.")
                     .arg(QStringLiteral("32.767"), filasDeMas ? QStringLiteral("filas") : QStringLiteral("columnas"));
        // Emptied so that the caller is not left with rows of a refused sheet.
        filas->clear();
        return false;
    }
    return true;
}

Faltan compruebaCodigos(const Codigos& c) {
    Faltan f;
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta()) {
        f.ok = false;
        f.mensaje = db::Resultado::de(v, QStringLiteral("No se pudo abrir Ventas.mdb")).completo();
        return f;
    }
    // Codes as read, not trimmed, compared as the tables' keys compare.
    auto faltan = [&](const QString& tabla, const QString& columna, const QStringList& codigos, QStringList* lista) {
        // A row must match twice: its key expression against the folded code, and the column
        // itself against the code as read. Table and column are joined into the text and must stay
        // fixed names; the codes travel as parameters.
        const QString sql = QStringLiteral("SELECT 1 FROM ") + tabla + QStringLiteral(" WHERE ") +
                            db::expresionClave(columna) + QStringLiteral(" = ? AND ") + db::comillas(columna) +
                            QStringLiteral(" = ? LIMIT 1");
        for (const QString& codigo : codigos) {
            const db::Filas r = v.consulta(sql, {db::pliega(codigo), codigo});
            if (!r.ok)
                return false;
            // A missing code that the sheet repeats is listed once for each time it appears.
            if (r.isEmpty())
                lista->append(codigo);
        }
        return true;
    };
    QStringList articulos, clientesFaltan;
    // The || stops at the first failed lookup, so the error then taken from v belongs to that
    // query.
    if (!faltan(QStringLiteral("Arts"), QStringLiteral("CBarras"), c.articulos, &articulos) ||
        !faltan(QStringLiteral("Clientes"), QStringLiteral("Codigo"), c.clientes, &clientesFaltan)) {
        f.ok = false;
        f.mensaje = db::Resultado::de(v, QStringLiteral("No se pudieron comprobar los códigos")).completo();
        return f;
    }
    QStringList partes;
    if (!articulos.isEmpty())
        partes.append(QStringLiteral("Han de darse de alta los artículos con código: ") + articulos.join(QStringLiteral(", ")));
    if (!clientesFaltan.isEmpty())
        partes.append(QStringLiteral("Han de darse de alta los clientes con código: ") +
                      clientesFaltan.join(QStringLiteral(", ")));
    // With nothing missing the join gives "", which importa takes as leave to go on.
    f.mensaje = partes.join(QStringLiteral("\r\n"));
    return f;
}

Construido construye(const std::vector<hoja::Fila>& filas, const Codigos& c, int columna, const Destino& destino) {
    Construido r;
    // Column 2 is index 0. value() answers an empty code for an index outside the list, where []
    // would not be valid.
    const QString codigo = c.clientes.value(columna - 2);
    const clientes::Lectura l = clientes::carga(codigo);
    if (!l.resultado || !l.cliente) {
        r.mensaje = l.resultado ? QStringLiteral("No existe el cliente con código %1.").arg(codigo) : l.resultado.completo();
        return r;
    }
    const clientes::Cliente& cli = *l.cliente;
    documentos::Documento d = almacen::nuevo(destino.tipo, destino.Corrector, series::serieDefecto());
    d.tercero = {cli.Nombre, cli.Dni, cli.Calle, cli.Tfno1, cli.Tfno2, cli.Movil, cli.Poblacion, cli.Provincia, cli.CPostal};
    // Applied by its code: the save must not look another record of the
    // same name up.
    d.clienteAplicado = cli.Nombre;
    terceroDocumento::Busqueda b;
    b.encontrado = true;
    b.cliente = cli;
    b.formaPago = cli.FormaPago;
    // The level, payment form and account that nuevo() set go in, and the settled ones are written
    // back. This comes before the price context below, so that articles are looked up with the
    // level settled for this client.
    const terceroDocumento::Aplicado a = terceroDocumento::aplica(b, d.NivelPrec, d.formaPago, d.cuenta);
    d.NivelPrec = a.NivelPrec;
    d.formaPago = a.forma;
    d.cuenta = a.cuenta;
    const documentos::ContextoPrecio contexto{destino.tipo, Basico::Moneda_Trabajo, d.NivelPrec};
    for (int i = 0; i < c.articulos.size(); ++i) {
        const QString cantidad = celda(filas, i + 2, columna);
        // A quantity worth 0 makes no line, so a blank cell means the client takes none of that
        // article. codigosDe returns no blank codes; the second test covers lists built elsewhere.
        if (vb::ValTecleado(cantidad) == 0 || c.articulos[i].trimmed().isEmpty())
            continue;
        const std::optional<documentos::RellenoLinea> relleno =
            documentos::Localiza_Articulo_Codigo(contexto, c.articulos[i]);
        // Any article not found gives up the whole document: ok stays false and the lines gathered
        // so far are not handed back.
        if (!relleno) {
            r.mensaje = QStringLiteral("No existe el artículo con código %1.").arg(c.articulos[i]);
            return r;
        }
        documentos::LineaArticulo x;
        x.codigo = relleno->codigo;
        x.concepto = relleno->concepto.value_or(QString());
        x.unidades = cantidad.trimmed();
        x.precio = relleno->precio;
        x.total = documentos::Calcula_Total_Linea(x.unidades, x.precio, QString(), Basico::Moneda_Trabajo).value_or(QString());
        d.lineas.append(x);
    }
    // Has to follow the loop, since the totals are worked out from the finished lines.
    d.totales = documentos::Actualiza_Final(d.lineas, d.manoObra, d.porcIva, d.porcRecargo, d.porcRetencion,
                                            Basico::Moneda_Trabajo);
    r.ok = true;
    r.doc = d;
    return r;
}

// Ends in one of three ways: ok with kExito, ok false with the reason in mensaje, or ok false with
// only faltan filled when codes are missing.
Importacion importa(const QString& ruta, const Destino& destino, bool imprimir, const QString& rutaPdf) {
    Importacion r;
    std::vector<hoja::Fila> filas;
    QString error;
    if (!leeHoja(ruta, &filas, &error)) {
        r.mensaje = error;
        return r;
    }
    const Codigos c = codigosDe(filas);
    const Faltan f = compruebaCodigos(c);
    if (!f.ok) {
        r.mensaje = f.mensaje;
        return r;
    }
    if (!f.mensaje.isEmpty()) {
        r.faltan = f.mensaje;
        return r;
    }
    QStringList avisos;
    // What the printed documents warn of, each line once over the run.
    QStringList avisosImpresos;
    // Adds to mensaje, so the message must be set before the call. Both the finished and the
    // stopped run end here, so warnings from documents already printed are kept.
    auto conAvisos = [&] {
        if (!avisosImpresos.isEmpty())
            r.mensaje += u'\n' + avisosImpresos.join(u'\n');
        return r;
    };
    // The count is read at the moment of the call: a failure in the third column reports 2
    // documents saved.
    auto detenida = [&](const QString& porque) {
        r.mensaje = QStringLiteral("%1 La importación se ha detenido: %2.")
                        .arg(r.documentos == 1 ? QStringLiteral("Se guardó 1 documento.")
                                               : QStringLiteral("Se guardaron %1 documentos.").arg(r.documentos),
                             porque);
        return conAvisos();
    };
    for (int col = 2; col < c.clientes.size() + 2; ++col) {
        Construido k = construye(filas, c, col, destino);
        if (!k.ok)
            return detenida(QStringLiteral("cliente %1 (columna %2): %3").arg(c.clientes[col - 2]).arg(col).arg(k.mensaje));
        // The -1 marks a new document, so guarda may store it under a later number than the one
        // k.doc carries; g holds the real one.
        const almacen::Guardado g = almacen::guarda(k.doc, {-1, Basico::anoActual()});
        if (!g.resultado)
            return detenida(
                QStringLiteral("cliente %1 (columna %2): %3").arg(c.clientes[col - 2]).arg(col).arg(g.resultado.completo()));
        // Counted only after the save succeeded, because detenida reports this figure as stored.
        ++r.documentos;
        if (imprimir) {
            // Printed once stored, under the number it was stored with.
            k.doc.numero = g.numero;
            k.doc.ano = g.ano;
            if (k.doc.numeroTexto.isEmpty())
                k.doc.numeroTexto = QString::number(g.numero);
            // Set anew before each print, with the stored number, so that each document goes to
            // its own file.
            if (!rutaPdf.isEmpty())
                impresion::impresora().usaFicheroPdf(facturasSerie::rutaPdfDe(rutaPdf, QString::number(g.numero)));
            const impresionDocumento::Resultado p = impresionDocumento::imprime(k.doc);
            // A failed print is noted and the run goes on, since the document is already stored.
            // It does not lower ok either; the numbers are added to the final message.
            if (!p.ok)
                avisos.append(QStringLiteral("%1 (%2)").arg(g.numero).arg(p.mensaje));
            else
                impresionDocumento::reuneAvisos(avisosImpresos, p.aviso);
        }
    }
    if (imprimir && !rutaPdf.isEmpty())
        impresion::impresora().usaFicheroPdf();
    r.ok = true;
    r.mensaje = kExito;
    if (!avisos.isEmpty())
        r.mensaje += QStringLiteral(" No se pudieron imprimir: %1.").arg(avisos.join(QStringLiteral(", ")));
    return conAvisos();
}

}  // namespace importaVentas
