#include "masters/articulos/localizador_articulos.h"

#include "core/datos/bases.h"
#include "platform/db/patron_like.h"
#include "platform/db/texto_es.h"
#include "platform/db/indice_texto.h"
#include "core/basico/casillas_ajustes.h"
#include "core/basico/estado.h"
#include "core/datos/esquema_catalogo.h"
#include "core/datos/rutas.h"
#include "masters/articulos/articulo.h"
#include "masters/articulos/frmArts.h"
#include "platform/grid/rejilla.h"
#include "platform/vb/numeros.h"

#include <cmath>

namespace articulosLocalizador {

namespace {

const QString kFicheroReferencia = QStringLiteral("frmSelImpArts.ini");
const QString kFicheroPVP = QStringLiteral("frmLocArts.ini");
const QString kReferencia = QStringLiteral("Mostrar referencia proveedor");
const QString kPVP = QStringLiteral("Mostrar PVP");
const QString kPVPSegunda = QStringLiteral("Mostrar PVP, segunda línea");

// One line, the box's state, 0 or 1.
const ficheros::DeclaracionAjustes& declaracionReferencia() {
    static const ficheros::DeclaracionAjustes d{kFicheroReferencia, {{kReferencia, ficheros::TipoAjuste::Numero, 0.0}}};
    return d;
}

// The same; an older file of two lines holds the box on its second one.
const ficheros::DeclaracionAjustes& declaracionPVP() {
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kFicheroPVP, {{kPVP, ficheros::TipoAjuste::Numero, 0.0}}};
        ficheros::LineaDeclarada segunda{kPVPSegunda, ficheros::TipoAjuste::Numero, QVariant()};
        segunda.opcional = true;
        r.lineas.append(segunda);
        return r;
    }();
    return d;
}

// The box of the last line read (its number rounded) and that line named
// when it holds neither 0 nor 1.
bool leeCasilla(const ficheros::DeclaracionAjustes& d, ficheros::LecturaAjustes& leida) {
    const int i = qBound(0, leida.lineasLeidas - 1, int(d.lineas.size()) - 1);
    casillasAjustes::avisaSiNoEsCasilla(d, i, leida);
    return std::lround(leida.valores.numero(d.lineas.at(i).campo)) != 0;
}

std::optional<QString> grabaCasilla(const ficheros::DeclaracionAjustes& d, bool valor,
                                    const ficheros::LecturaAjustes& leida) {
    ficheros::ValoresAjustes v;
    v.fija(d.lineas.first().campo, valor ? 1 : 0);
    return ficheros::grabaAjustes(d, v, Basico::Ruta_Fichero(d.fichero), &leida);
}

}  // namespace

localizador::Descripcion descripcion() {
    using localizador::Modo;
    localizador::Descripcion d;
    d.tabla = QStringLiteral("Arts");
    d.clave = QStringLiteral("CInt");
    d.claves = {QStringLiteral("CBarras")};
    d.textos = &esquema::textosArticulos();
    d.buscaPropia = &busca;
    d.ordenes = {kOrdenConcepto, kOrdenCodigo};
    d.columnas = columnas(false, false, QStringLiteral("1"));
    d.filtros = {
        {QStringLiteral("cmbConcepto"), QStringLiteral("Co&ncepto:"), QStringLiteral("Concepto: "),
         {{QStringLiteral("Concepto"), Modo::Contiene}}},
        {QStringLiteral("cmbCodigo"), QStringLiteral("&Cód./Ref.:"), QStringLiteral("Código: "),
         {{QStringLiteral("CBarras"), Modo::Igual}, {QStringLiteral("Referencia"), Modo::Contiene}}},
        {QStringLiteral("cmbMarca"), QStringLiteral("&Marca:"), QStringLiteral("Marca: "),
         {{QStringLiteral("Marca"), Modo::Contiene}}, QStringLiteral("SELECT nombre FROM Marca ORDER BY nombre")},
        {QStringLiteral("cmbFamilia"), QStringLiteral("&Familia:"), QStringLiteral("Familia: "),
         {{QStringLiteral("Familia"), Modo::Contiene}}, QStringLiteral("SELECT nombre FROM Familia ORDER BY nombre")},
        {QStringLiteral("cmbProveedor"), QStringLiteral("Pro&veedor:"), QStringLiteral("Proveedor: "),
         {{QStringLiteral("Proveedor"), Modo::Contiene}},
         QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor"), true},
    };
    d.columnaNombre = QStringLiteral("Concepto");
    d.sinEleccion = kSinEleccion;
    d.sinBorrado = kSinBorrado;
    d.preguntaBorrado = QStringLiteral("¿ Está seguro de eliminar %1 ?");
    d.elimina = [](const QVariant& cint) { return articulos::elimina(cint.toLongLong()); };
    // The card has one public way in on an article: loaded afresh as an
    // ordinary card, whichever button chose it.
    d.abreFicha = [](const QVariant& cint, localizador::Via) { frmArts::Abre(cint.toLongLong()); };
    // What the two options may show besides.
    d.otrasColumnas = {QStringLiteral("Referencia"), QStringLiteral("PVPTickets1"), QStringLiteral("PVPTickets2"),
                       QStringLiteral("PVPMon2")};
    return d;
}

QList<localizador::Columna> columnas(bool conReferencia, bool conPVP, const QString& Moneda_Trabajo) {
    const QString n = Basico::esMoneda1(Moneda_Trabajo) ? QStringLiteral("1") : QStringLiteral("2");
    return {
        {QStringLiteral("CInt"), QString(), 0},
        {QStringLiteral("CBarras"), QStringLiteral("Código"), 1500, Rejilla::General, nullptr, true},
        {QStringLiteral("Concepto"), QString(), localizador::kAnchoResto},
        {conReferencia ? QStringLiteral("Referencia") : QStringLiteral("Proveedor"), QString(), 2500},
        {(conPVP ? QStringLiteral("PVPTickets") : QStringLiteral("PVPMon")) + n,
         conPVP ? QStringLiteral("PVP") : QStringLiteral("Base"), 1000, Rejilla::DerechaCentro},
        {QStringLiteral("Existencias"), QString(), 1075, Rejilla::DerechaCentro},
    };
}

void preparaPrimeraBusqueda() {
    // Opened now and kept: the schema read, our functions and key triggers
    // installed.
    const std::shared_ptr<db::Base> base = Basico::baseDeBusqueda(descripcion().fichero);
    if (!base->estaAbierta())
        return;
    // The fold tables of like(), which its first text beyond ASCII builds
    // (every code point of the plane folded once).
    (void)db::PatronLike(QStringLiteral("%\u00f1%"), QChar()).coincideUtf8("\xc3\x91", 2);
    // The text index's module, structure and first pages, which a search by
    // a text reads before any row: a search for a text no article holds.
    // Failed, the first search reads them.
    const db::IndiceTexto& indice = esquema::textosArticulos();
    const db::FiltroTexto f = db::filtroTexto(indice, {{indice.columnas.constFirst(), QStringLiteral("\u00f1q\u00f1")}});
    (void)base->consultaValor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + db::comillas(indice.tabla) +
                                  QStringLiteral(" WHERE ") + f.sql + u')',
                              {f.consulta});
}

Opciones Opciones::lee() {
    Opciones o;
    o.lecturaReferencia = ficheros::leeAjustes(declaracionReferencia(), Basico::Ruta_Fichero(kFicheroReferencia));
    o.lecturaPVP = ficheros::leeAjustes(declaracionPVP(), Basico::Ruta_Fichero(kFicheroPVP));
    o.conReferencia = leeCasilla(declaracionReferencia(), o.lecturaReferencia);
    o.conPVP = leeCasilla(declaracionPVP(), o.lecturaPVP);
    return o;
}

QString Opciones::aviso() const {
    QStringList r;
    for (const ficheros::LecturaAjustes* l : {&lecturaReferencia, &lecturaPVP})
        if (!l->ok())
            r.append(l->aviso());
    return r.join(u'\n');
}

QString Opciones::graba() const {
    QStringList r;
    if (const std::optional<QString> no = grabaCasilla(declaracionReferencia(), conReferencia, lecturaReferencia))
        r.append(*no);
    if (const std::optional<QString> no = grabaCasilla(declaracionPVP(), conPVP, lecturaPVP))
        r.append(*no);
    return r.join(u'\n');
}

}  // namespace articulosLocalizador
