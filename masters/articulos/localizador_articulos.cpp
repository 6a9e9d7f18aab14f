#include "masters/articulos/localizador_articulos.h"
#include "core/basico/estado.h"

#include "core/datos/esquema_catalogo.h"
#include "core/datos/rutas.h"
#include "masters/articulos/articulo.h"
#include "masters/articulos/frmArts.h"
#include "platform/files/ficheros.h"
#include "platform/grid/rejilla.h"
#include "platform/vb/numeros.h"

#include <QRegularExpression>
#include <cmath>

namespace articulosLocalizador {

namespace {

const QString kFicheroReferencia = QStringLiteral("frmSelImpArts.ini");
const QString kFicheroPVP = QStringLiteral("frmLocArts.ini");

// The value of the last of the first `lineas` lines of a file (trimmed,
// its numeric value rounded); nothing when the file is missing.
std::optional<bool> leeCasilla(const QString& fichero, int lineas) {
    bool ok = false;
    const QString texto = ficheros::leeTexto(Basico::Ruta_Fichero(fichero), &ok);
    if (!ok)
        return std::nullopt;
    QStringList l = texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (l.size() > 1 && l.last().isEmpty())
        l.removeLast();  // the end of the last line
    const QString ultima = l.value(qMin(lineas, int(l.size())) - 1);
    return std::lround(vb::Val(ultima.trimmed())) != 0;
}

bool grabaCasilla(const QString& fichero, bool valor) {
    return ficheros::escribeTexto(Basico::Ruta_Fichero(fichero), valor ? QStringLiteral("1\r\n") : QStringLiteral("0\r\n"));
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

Opciones Opciones::lee() {
    Opciones o;
    o.conReferencia = leeCasilla(kFicheroReferencia, 1).value_or(false);
    o.conPVP = leeCasilla(kFicheroPVP, 2).value_or(false);
    return o;
}

bool Opciones::graba() const {
    const bool referencia = grabaCasilla(kFicheroReferencia, conReferencia);
    return grabaCasilla(kFicheroPVP, conPVP) && referencia;
}

}  // namespace articulosLocalizador
