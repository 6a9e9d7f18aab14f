/*
 * Turns a Filtro into a search over the year files, and the rows found into display texts and
 * sums. busqueda() translates the filter for both sentencia(), which composes the statement, and
 * busca(), which runs it, so the two can't drift apart. Table and columns come from a Descripcion
 * per document kind, and the rows are read back by position through the Columna enum. A number
 * text that can't be read ends either path before the locator is called.
 */
#include "documents/localizador/localiza_documentos.h"
#include "core/basico/estado.h"

#include "core/basico/impuestos.h"
#include "platform/db/valores.h"
#include "platform/db/cursor.h"
#include "platform/db/texto_es.h"
#include "platform/vb/formato.h"
#include "platform/vb/tecleado.h"

#include <array>

namespace localizaDocumentos {

using documentos::Tipo;

namespace {

// The header columns the list needs, in this order.
enum Columna { cNumero, cNumeroT, cSerie, cFecha, cDNI, cCliente, cTotal1, cTotal2, cImporte, kColumnas };

// The boxes, in this order.
enum Caja { bSerie, bNumero, bCliente, bTecnico, bEstado };

// Builds the locator's description of one kind, whose table is Gral plus the kind's code. Two
// orders are fixed here: columnas must follow enum Columna, because busca() reads cells by index,
// and filtros must follow the order of b->textos in busqueda(), because those texts carry no
// names. Moving an entry in one place alone would read or filter the wrong column.
localizador::Descripcion describe(Tipo tipo) {
    using localizador::Modo;
    localizador::Descripcion d;
    d.fichero = QString();
    d.tabla = QStringLiteral("Gral") + documentos::codigo(tipo);
    d.clave = QStringLiteral("Numero");
    d.ordenes = {QStringLiteral("Numero")};
    d.columnas = {{"Numero", "Número", 850}, {"NumeroT", "Número", 0},     {"Serie", "Serie", 800},
                  {"Fecha", "Fecha", 1250},  {"DNI", "NIF/CIF", 1600},     {"Cliente", "Cliente", localizador::kAnchoResto},
                  {"TotalMon1", "", 0},      {"TotalMon2", "", 0},         {"Importe", "Base", 1000}};
    d.filtros = {
        {"cmbSerie", "", "", {{"Serie", Modo::Igual}}},
        {"txtNumero", "", "", {{"Numero", Modo::Numero}}},
        {"cmbClientes", "", "", {{"Cliente", Modo::Patron}}},
        {"cmbTecnico", "", "", {{"Tecnico", Modo::Igual}}},
        {"cmbEstado", "", "", {{"Estado", Modo::Igual}}},
    };
    d.columnaFecha = QStringLiteral("Fecha");
    d.formaFecha = localizador::Descripcion::FormaFecha::Fecha;
    return d;
}

// All descriptions are built once, on the first call, and handed out by reference, so the result
// stays valid for later use. A kind absent from kTipos gets the first description, not an error.
const localizador::Descripcion& descripcion(Tipo tipo) {
    static const std::array<localizador::Descripcion, std::size(documentos::kTipos)> todas = [] {
        std::array<localizador::Descripcion, std::size(documentos::kTipos)> a;
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = describe(documentos::kTipos[i]);
        return a;
    }();
    for (size_t i = 0; i < todas.size(); ++i)
        if (documentos::kTipos[i] == tipo)
            return todas[i];
    return todas[0];
}

QString fechaListada(const QString& guardada) { return db::diaListado(guardada); }

}  // namespace

const QList<Apertura>& aperturas() {
    static const QList<Apertura> lista = {
        {"mnuLocReps", Tipo::Reps, 1, QStringLiteral("Reparaciones"), QStringLiteral("Localización de Reparaciones")},
        {"mnuLocPres", Tipo::Pres, 0, QStringLiteral("Presupuestos"), QStringLiteral("Localización de Presupuestos")},
        {"mnuLocAlbs", Tipo::Alb, 1, QStringLiteral("Albaranes"), QStringLiteral("Localización de Albaranes")},
        {"mnuLocTickets", Tipo::Ticket, 1, QStringLiteral("Tickets"), QStringLiteral("Localización de Tickets")},
        {"mnuLocFact", Tipo::Fact, 1, QStringLiteral("Facturas"), QStringLiteral("Localización de Facturas")},
        {"mnuLocCompras", Tipo::Compras, -1, QStringLiteral("Compras"),
         QStringLiteral("Localización de Facturas de Compra")},
        {"mnulocal", Tipo::ACompra, -1, QStringLiteral("Albaranes de compra"),
         QStringLiteral("Localización de albaranes de compra")},
        {"mnuloped", Tipo::Ped, 0, QStringLiteral("Pedidos"), QStringLiteral("Localización de pedidos")},
    };
    return lista;
}

// The pointer leads into the static list of aperturas(), so the caller must not delete it; it is
// null for a kind without an entry.
const Apertura* aperturaDe(Tipo tipo) {
    for (const Apertura& a : aperturas())
        if (a.tipo == tipo)
            return &a;
    return nullptr;
}

QString importe(double valor) { return Basico::Formato_Importe(valor); }

namespace {

// Fills b from the filter and returns false when a number was typed that can't be read; b is then
// only partly filled and must not be used.
bool busqueda(const Filtro& f, localizador::Busqueda* b) {
    const localizador::Descripcion& d = descripcion(f.tipo);
    *b = {};
    b->columnas = d.columnas;
    b->orden = QStringLiteral("Numero");
    b->descendente = true;
    b->desde = f.desde;
    b->hasta = f.hasta;
    QString numero;
    if (!f.numero.isEmpty()) {
        // Read as a whole number before it reaches the statement: "1 Or 1=1"
        // is no number and finds nothing.
        const std::optional<qint64> n = vb::LeeNumeroDocumento(f.numero);
        if (!n)
            return false;
        numero = QString::number(*n);
    }
    b->textos = {f.serie == kTodas ? QString() : f.serie, numero, f.cliente, f.tecnico, f.estado};
    if (f.pendientes)
        b->otras.append({QStringLiteral("substr(\"Pago\", 1, 1) = '0'"), {}});
    if (!f.nserie.isEmpty()) {
        const QString gral = db::comillas(d.tabla);
        // The line table is Det plus the kind's code. In the EXISTS the series are compared with
        // IS, which holds for two nulls, where = would drop documents whose series is null.
        const QString det = db::comillas(QStringLiteral("Det") + documentos::codigo(f.tipo));
        // Typed AB1 becomes %AB1%, matching anywhere in a line's serial number, while the header's
        // own NSerie must equal the text. The pattern is bound twice because lineaCoincide appears
        // twice in the condition.
        const QString patron = QLatin1Char('%') + db::literalLike(f.nserie) + QLatin1Char('%');
        const QString lineaCoincide = QStringLiteral("l.\"NSerie\" LIKE ?") + db::kEscapeLike;
        // The header's own appliance, or a line whose serial number holds
        // the text. The uncorrelated IN reads the year's lines once (a
        // pattern with a leading "%" can use no index) and leaves the
        // correlated EXISTS, which matches the series too, to the few
        // headers whose number it names: not one probe of the lines per
        // header of the year.
        b->otras.append({QStringLiteral("(\"NSerie\" = ? OR (\"Numero\" IN (SELECT l.\"Numero\" FROM ") + det +
                             QStringLiteral(" AS l WHERE ") + lineaCoincide + QStringLiteral(") AND EXISTS (SELECT 1 FROM ") +
                             det + QStringLiteral(" AS l WHERE l.\"Numero\" = ") + gral +
                             QStringLiteral(".\"Numero\" AND l.\"Serie\" IS ") + gral +
                             QStringLiteral(".\"Serie\" AND ") + lineaCoincide + QStringLiteral(")))"),
                         {f.nserie, patron, patron}});
    }
    return true;
}

}  // namespace

bool sentencia(const Filtro& f, localizador::Sentencia* s) {
    localizador::Busqueda b;
    if (!busqueda(f, &b)) {
        *s = {};
        return false;
    }
    (void)localizador::componeSentencia(descripcion(f.tipo), b, s);
    return true;
}

Resultado busca(const Filtro& f) {
    Resultado r;
    localizador::Busqueda b;
    if (!busqueda(f, &b))
        return r;  // no document carries that number
    const int columnaTotal = Basico::esMoneda1(f.moneda) ? cTotal1 : cTotal2;
    // Differs from any real year, so the first row counts as a change of year and comes out white.
    int anoAnterior = 0;
    bool blanca = true;
    // Read straight from the rows: numbers as numbers, one text per cell.
    r.resultado = localizador::buscaEnAnos(descripcion(f.tipo), b, [&](const db::Cursor& c, int ano) {
        Fila x;
        x.numero = c.entero(cNumero);
        const QString numero = QString::number(x.numero);
        const QString numeroT = c.texto(cNumeroT);
        x.numeroVisible = f.textoNumero && !numeroT.isEmpty() ? numeroT : numero;
        x.serie = c.texto(cSerie);
        x.fecha = fechaListada(c.texto(cFecha));
        x.dni = c.texto(cDNI);
        x.cliente = c.texto(cCliente);
        x.ano = ano;
        // The first document of each year file is white, then by turns.
        blanca = ano != anoAnterior ? true : !blanca;
        anoAnterior = ano;
        x.blanca = blanca;
        const double base = c.real(cImporte);
        x.base = importe(base);
        // Sums the rounded amounts so the foot agrees with the column: two bases of 1.234 list as
        // 1.23 and sum to 2.46, where the raw values would give 2.47.
        r.base += vb::ValorDeFormato(base, 2);  // what the row shows
        // A null total lists nothing in Total and Impuestos and adds nothing.
        if (!c.esNulo(columnaTotal)) {
            const double valor = c.real(columnaTotal);
            x.total = importe(valor);
            r.total += valor;
            // Taxes are derived, not read: a total of 121 over a base of 100 lists 21.
            x.impuestos = importe(valor - base);
            r.impuestos += vb::ValorDeFormato(valor - base, 2);
        }
        r.filas.append(std::move(x));
    });
    // The year that fails may come after others that already added rows, so rows and sums are
    // dropped together; the three texts still hold their initial 0.00.
    if (!r.resultado) {
        r.filas.clear();
        r.base = r.impuestos = r.total = 0;
        return r;
    }
    r.textoBase = importe(r.base);
    r.textoImpuestos = importe(r.impuestos);
    r.textoTotal = importe(r.total);
    return r;
}

}  // namespace localizaDocumentos
