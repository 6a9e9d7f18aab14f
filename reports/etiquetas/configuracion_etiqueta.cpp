#include "reports/etiquetas/configuracion_etiqueta.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <cmath>
#include <functional>

namespace etiquetas {

namespace {

// The lines of a file of the data folder; nothing when it is missing.
std::optional<QStringList> lineas(const QString& nombre) {
    if (!Basico::existeEnDatos(nombre))
        return std::nullopt;
    ficheros::LectorAjustes l(Basico::rutaExistente(nombre));
    if (!l.abierto())
        return std::nullopt;
    return l.leeLineasHastaFin();
}

QString linea(const QStringList& l, int n) { return n <= l.size() ? l.at(n - 1) : QString(); }
bool hay(const QStringList& l, int n) { return n <= l.size(); }

int entero(const QStringList& l, int n, int defecto) { return hay(l, n) ? enteroLinea(l.at(n - 1), defecto) : defecto; }
bool bandera(const QStringList& l, int n) { return hay(l, n) && banderaLinea(l.at(n - 1)); }
double numero(const QStringList& l, int n) { return numeroLinea(linea(l, n)); }

// Lines 7 to 17 of the sheet file, or 18 to 28: one face's items.
void leeItems(const QStringList& l, int desde, Cara& c) {
    c.barras = entero(l, desde, 0) == 1;
    c.hBarras = numero(l, desde + 1);
    c.vBarras = numero(l, desde + 2);
    c.anchoBarras = numero(l, desde + 3);
    c.altoBarras = numero(l, desde + 4);
    c.pvp = entero(l, desde + 5, 0) == 1;
    c.hPvp = numero(l, desde + 6);
    c.vPvp = numero(l, desde + 7);
    c.concepto = entero(l, desde + 8, 0) == 1;
    c.hConcepto = numero(l, desde + 9);
    c.vConcepto = numero(l, desde + 10);
}

void leeReferencia(const QString& nombre, Cara& c, bool segunda) {
    const std::optional<QStringList> l = lineas(nombre);
    if (!l)
        return;
    c.hReferencia = entero(*l, 1, 5);
    c.vReferencia = entero(*l, 2, 24);
    c.tamanoReferencia = entero(*l, 3, 8);
    if (segunda && c.tamanoReferencia <= 0)
        c.tamanoReferencia = 8;
    c.negritaReferencia = bandera(*l, 4);
    c.imprimeReferencia = bandera(*l, 5);
}

void leeTexto(const QString& nombre, Cara& c) {
    const std::optional<QStringList> l = lineas(nombre);
    if (!l)
        return;
    c.texto = linea(*l, 1);
    c.hTexto = entero(*l, 2, 15);
    c.vTexto = entero(*l, 3, 24);
    c.tamanoTexto = entero(*l, 4, 8);
    c.negritaTexto = bandera(*l, 5);
}

void leeLogo(const QString& nombre, Logo& g) {
    const std::optional<QStringList> l = lineas(nombre);
    if (!l)
        return;
    g.existe = true;
    g.fichero = linea(*l, 1);
    g.horizontal = numero(*l, 2);
    g.ancho = numero(*l, 3);
    g.vertical = numero(*l, 4);
    g.alto = numero(*l, 5);
}

QString plano(double v) { return vb::NumeroPlano(v); }

// One file of a configuration: its lines, written whole at the path the
// save gives (its scratch name until all are written).
ficheros::Reemplazo fichero(const QString& nombre, std::function<void(ficheros::EscritorAjustes&)> lineas) {
    return {Basico::rutaExistente(nombre), [lineas = std::move(lineas)](const QString& ruta) {
                ficheros::EscritorAjustes w(ruta);
                lineas(w);
                return w.cierra();
            }};
}

void escribeItems(ficheros::EscritorAjustes& w, const Cara& c) {
    w.imprime(c.barras ? 1 : 0);
    for (double v : {c.hBarras, c.vBarras, c.anchoBarras, c.altoBarras})
        w.imprime(plano(v));
    w.imprime(c.pvp ? 1 : 0);
    w.imprime(plano(c.hPvp));
    w.imprime(plano(c.vPvp));
    w.imprime(c.concepto ? 1 : 0);
    w.imprime(plano(c.hConcepto));
    w.imprime(plano(c.vConcepto));
}

void escribeReferencia(ficheros::EscritorAjustes& w, const Cara& c) {
    w.imprime(c.hReferencia);
    w.imprime(c.vReferencia);
    w.imprime(c.tamanoReferencia);
    w.imprime(c.negritaReferencia ? 1 : 0);
    w.imprime(c.imprimeReferencia ? 1 : 0);
}

void escribeTexto(ficheros::EscritorAjustes& w, const Cara& c) {
    w.imprime(c.texto);
    w.imprime(c.hTexto);
    w.imprime(c.vTexto);
    w.imprime(c.tamanoTexto);
    w.imprime(c.negritaTexto ? 1 : 0);
}

}  // namespace

QStringList Ficheros::todos() const {
    return {Fichero, FicheroT, FicheroR, FicheroTXT, FicheroLogo, FicheroR2, FicheroTXT2, FicheroLogo2, FicheroDobles};
}

Ficheros Inicializa_Ficheros(const QString& n) {
    return {n + QStringLiteral(".eti"),      n + QStringLiteral("t.eti"),     n + QStringLiteral("rt.eti"),
            n + QStringLiteral("txt.eti"),   n + QStringLiteral("logo.eti"),  n + QStringLiteral("rt_2.eti"),
            n + QStringLiteral("txt_2.eti"), n + QStringLiteral("logo_2.eti"), n + QStringLiteral("Dbl.eti")};
}

double numeroLinea(const QString& linea) { return vb::ValTecleado(linea); }

int enteroLinea(const QString& linea, int defecto) {
    const double v = numeroLinea(linea);
    if (!std::isfinite(v) || v < -32768.5 || v > 32767.5)
        return defecto;
    bool ok = true;
    const int n = vb::CInt(v, &ok);
    return ok ? n : defecto;
}

bool banderaLinea(const QString& linea) { return numeroLinea(linea) == 1.0; }

Configuracion carga(const QString& n) {
    Configuracion c;
    c.numero = n;
    c.ficheros = Inicializa_Ficheros(n);
    const Ficheros& f = c.ficheros;
    if (const std::optional<QStringList> l = lineas(f.Fichero)) {
        c.existeHoja = true;
        c.filas = entero(*l, 1, 0);
        c.columnas = entero(*l, 2, 0);
        c.margenSuperior = numero(*l, 3);
        c.margenLateral = numero(*l, 4);
        c.ancho = numero(*l, 5);
        c.alto = numero(*l, 6);
        leeItems(*l, 7, c.caras[0]);
        // A file of the older form ends after line 17: no second face.
        if (l->size() > 17)
            leeItems(*l, 18, c.caras[1]);
    }
    if (const std::optional<QStringList> l = lineas(f.FicheroT)) {
        for (int k = 0; k < 2; ++k) {
            // A font file of the older form ends after line 4.
            if (k == 1 && l->size() <= 4)
                break;
            Cara& cara = c.caras[size_t(k)];
            cara.tamanoConcepto = entero(*l, 4 * k + 1, 8);
            cara.negritaConcepto = bandera(*l, 4 * k + 2);
            cara.tamanoPvp = entero(*l, 4 * k + 3, 8);
            cara.negritaPvp = bandera(*l, 4 * k + 4);
        }
    }
    leeReferencia(f.FicheroR, c.caras[0], false);
    leeReferencia(f.FicheroR2, c.caras[1], true);
    leeTexto(f.FicheroTXT, c.caras[0]);
    leeTexto(f.FicheroTXT2, c.caras[1]);
    leeLogo(f.FicheroLogo, c.caras[0].logo);
    leeLogo(f.FicheroLogo2, c.caras[1].logo);
    if (const std::optional<QStringList> l = lineas(f.FicheroDobles))
        c.doble = !l->isEmpty() && numeroLinea(l->first().trimmed()) == 1.0;
    return c;
}

std::optional<QString> guarda(const Configuracion& c) {
    const Ficheros& f = c.ficheros;
    if (!ficheros::puedeEscribirEn(Basico::carpetaDatos()))
        return f.Fichero;
    const auto& a = c.caras[0];
    const auto& b = c.caras[1];
    const QStringList nombres = {f.Fichero,    f.FicheroT,    f.FicheroR,     f.FicheroR2,
                                 f.FicheroTXT, f.FicheroTXT2, f.FicheroDobles};
    const QList<ficheros::Reemplazo> siete = {
        fichero(f.Fichero,
                [&](ficheros::EscritorAjustes& w) {
                    w.imprime(plano(c.filas));
                    w.imprime(plano(c.columnas));
                    for (double v : {c.margenSuperior, c.margenLateral, c.ancho, c.alto})
                        w.imprime(plano(v));
                    escribeItems(w, a);
                    escribeItems(w, b);
                }),
        fichero(f.FicheroT,
                [&](ficheros::EscritorAjustes& w) {
                    for (const Cara* k : {&a, &b}) {
                        w.imprime(k->tamanoConcepto);
                        w.imprime(k->negritaConcepto ? 1 : 0);
                        w.imprime(k->tamanoPvp);
                        w.imprime(k->negritaPvp ? 1 : 0);
                    }
                }),
        fichero(f.FicheroR, [&](ficheros::EscritorAjustes& w) { escribeReferencia(w, a); }),
        fichero(f.FicheroR2, [&](ficheros::EscritorAjustes& w) { escribeReferencia(w, b); }),
        fichero(f.FicheroTXT, [&](ficheros::EscritorAjustes& w) { escribeTexto(w, a); }),
        fichero(f.FicheroTXT2, [&](ficheros::EscritorAjustes& w) { escribeTexto(w, b); }),
        fichero(f.FicheroDobles, [&](ficheros::EscritorAjustes& w) { w.imprime(c.doble ? 1 : 0); }),
    };
    // All seven or none: a configuration half new would print neither the
    // old labels nor the new ones.
    QString fallido;
    if (ficheros::reemplazaVarios(siete, &fallido))
        return std::nullopt;
    for (qsizetype i = 0; i < siete.size(); ++i)
        if (siete[i].destino == fallido)
            return nombres[i];
    return f.Fichero;
}

QString avisoEscritura(const QString& fichero) {
    return QStringLiteral("No se ha podido guardar el fichero %1; la configuración no se ha guardado entera.").arg(fichero);
}

}  // namespace etiquetas
