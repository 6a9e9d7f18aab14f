#include "masters/comun/monedas.h"

#include "core/basico/estado.h"
#include "core/datos/rutas.h"
#include "platform/db/precios_ticket.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

namespace monedas {

namespace {

constexpr int kLineasAntiguas = 8;

QString ruta() {
    return Basico::Ruta_Fichero(kFicheroMonedas);
}

// The file's lines, each without the blanks around it; nothing when missing.
QStringList leeLineas(bool* existe) {
    ficheros::LectorAjustes lector(ruta());
    *existe = lector.abierto();
    QStringList lineas = lector.leeLineasHastaFin();
    for (QString& l : lineas)
        l = l.trimmed();
    return lineas;
}

bool esMoneda1(const QString& Tipo_Moneda) {
    return Basico::esMoneda1(Tipo_Moneda);
}

// What the formatters' copy was read from: the file as found on disk.
struct Huella {
    QString ruta;
    bool existe = false;
    qint64 modificado = 0;
    qint64 tamano = -1;
    bool operator==(const Huella&) const = default;
};

Huella huellaActual() {
    Huella h;
    h.ruta = ficheros::buscaNombre(ruta());
    const QFileInfo info(h.ruta);
    h.existe = info.isFile();
    if (h.existe) {
        h.modificado = info.lastModified().toMSecsSinceEpoch();
        h.tamano = info.size();
    }
    return h;
}

struct Cache {
    bool valida = false;
    quint64 ronda = 0;  // the round it was last checked in
    Huella huella;
    AjustesMonedas ajustes;
};

Cache& cache() {
    static Cache c;
    return c;
}

bool g_deFichero = false;

}  // namespace

bool AjustesMonedas::carga() {
    *this = AjustesMonedas();
    bool existe = false;
    const QStringList l = leeLineas(&existe);
    lineas = int(l.size());
    auto linea = [&l](int n) { return n <= l.size() ? l.at(n - 1) : QString(); };
    auto decimales = [&](int n) { return n <= l.size() ? leeDecimales(l.at(n - 1)) : kDecimalesDefecto; };
    nombre1 = linea(1);
    nombre2 = linea(2);
    trabajo = linea(3);
    cambio = vb::Val(linea(4));
    decimalesArticulo1 = decimales(5);
    decimalesArticulo2 = decimales(6);
    decimalesTotales1 = decimales(7);
    decimalesTotales2 = decimales(8);
    simbolo1 = linea(9);
    simbolo2 = linea(10);
    return existe;
}

bool AjustesMonedas::guarda() const {
    ficheros::EscritorAjustes e(ruta());
    e.imprime(nombre1);
    e.imprime(nombre2);
    e.imprime(vb::Val(trabajo));  // print form, " 2 "
    e.imprime(cambio);
    e.imprime(QString::number(decimalesArticulo1));
    e.imprime(QString::number(decimalesArticulo2));
    e.imprime(QString::number(decimalesTotales1));
    e.imprime(QString::number(decimalesTotales2));
    e.imprime(simbolo1);
    e.imprime(simbolo2);
    const bool ok = e.cierra();
    olvida();
    return ok;
}

AjustesMonedas AjustesMonedas::deUnaMoneda(const QString& nombre, const QString& simbolo, int decimalesArticulo,
                                           int decimalesTotales) {
    AjustesMonedas a;
    a.nombre1 = a.nombre2 = nombre;
    a.trabajo = QStringLiteral("2");
    a.cambio = 1;
    a.decimalesArticulo1 = a.decimalesArticulo2 = decimalesArticulo;
    a.decimalesTotales1 = a.decimalesTotales2 = decimalesTotales;
    a.simbolo1 = a.simbolo2 = simbolo;
    a.lineas = 10;
    return a;
}

int AjustesMonedas::decimalesArticulo(const QString& Tipo_Moneda) const {
    return esMoneda1(Tipo_Moneda) ? decimalesArticulo1 : decimalesArticulo2;
}

int AjustesMonedas::decimalesTotales(const QString& Tipo_Moneda) const {
    return esMoneda1(Tipo_Moneda) ? decimalesTotales1 : decimalesTotales2;
}

int leeDecimales(const QString& linea) {
    return preciosTicket::leeDecimales(linea);
}

QString patronDecimales(int decimales) {
    return decimales > 0 ? QStringLiteral("0.") + QString(decimales, u'0') : QStringLiteral("0");
}

QString formatea(double cantidad, int decimales) {
    return vb::FormatPunto(cantidad, patronDecimales(decimales));
}

void Actualiza() {
    bool existe = false;
    const QStringList l = leeLineas(&existe);
    if (!existe || l.size() != kLineasAntiguas)
        return;
    // The older layout: one name, article decimals on line 5, totals on line 7.
    AjustesMonedas::deUnaMoneda(l.at(0), QString(), leeDecimales(l.at(4)), leeDecimales(l.at(6))).guarda();
}

const AjustesMonedas& vigentes() {
    Cache& c = cache();
    // Within one print run or save the file is looked at once.
    const quint64 ronda = ficheros::rondaActual();
    if (c.valida && ronda != 0 && c.ronda == ronda)
        return c.ajustes;
    const Huella ahora = huellaActual();
    c.ronda = ronda;
    if (c.valida && c.huella == ahora)
        return c.ajustes;
    Actualiza();
    c.huella = huellaActual();
    c.ajustes.carga();
    c.valida = true;
    return c.ajustes;
}

void olvida() {
    cache().valida = false;
}

QString Formato_Moneda_Articulo(const QString& Tipo_Moneda, double Cantidad) {
    return formatea(Cantidad, vigentes().decimalesArticulo(Tipo_Moneda));
}

QString Formato_Moneda_Final(const QString& Tipo_Moneda, double Cantidad) {
    return formatea(Cantidad, vigentes().decimalesTotales(Tipo_Moneda));
}

void Establece_Valores() {
    Actualiza();
    AjustesMonedas a;
    g_deFichero = a.carga();
    Basico::Nombre_Moneda1 = a.nombre1;
    Basico::Nombre_Moneda2 = a.nombre2;
    // Every reader compares with "1" and "2" and names columns with it.
    Basico::Moneda_Trabajo = esMoneda1(a.trabajo) ? QStringLiteral("1") : QStringLiteral("2");
    // Without its line the rate converts nothing rather than zeroing amounts.
    Basico::Cambio_Monedas = a.lineas >= 4 ? a.cambio : 1.0;
    Basico::Simbolo_Moneda1 = a.simbolo1;
    Basico::Simbolo_Moneda2 = a.simbolo2;
}

bool valoresDeFichero() {
    return g_deFichero;
}

}  // namespace monedas
