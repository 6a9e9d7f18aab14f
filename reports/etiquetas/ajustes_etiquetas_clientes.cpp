#include "reports/etiquetas/ajustes_etiquetas_clientes.h"

#include "core/basico/conversiones.h"
#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"
#include "reports/etiquetas/configuracion_etiqueta.h"

#include <QFile>

namespace etiquetasClientes {

bool esMarca(int k) { return k == Check1 || k == Check2 || k == Check3; }

QString fichero(int tipo) { return tipo == 1 ? QStringLiteral("ConfEtClis1.dll") : QStringLiteral("ConfEtClis2.dll"); }

QString modelo(int tipo) { return tipo == 1 ? QStringLiteral("ConfEt1.dll") : QStringLiteral("ConfEt2.dll"); }

double Ajustes::numero(Linea k) const { return etiquetas::numeroLinea(lineas[size_t(k)]); }

int Ajustes::entero(Linea k) const { return etiquetas::enteroLinea(lineas[size_t(k)], 0); }

int Ajustes::marca(Linea k) const {
    const int n = etiquetas::enteroLinea(lineas[size_t(k)], 1);
    return n >= 0 && n <= 2 ? n : 1;
}

hojaEtiquetas::Hoja Ajustes::hoja() const {
    return {entero(Filas), entero(Columnas), numero(MargenSuperior), numero(MargenLateral), numero(Ancho), numero(Alto)};
}

Ajustes Ajustes::normalizados() const {
    Ajustes r;
    for (int k = 0; k < kLineas; ++k)
        r.lineas[size_t(k)] = esMarca(k) ? QStringLiteral(" %1 ").arg(marca(Linea(k)))
                                         : Basico::Numero_SQL(float(numero(Linea(k))));
    return r;
}

Lectura carga(int tipo) {
    Lectura l;
    const QString nombre = fichero(tipo);
    if (!Basico::existeEnDatos(nombre))
        return l;
    ficheros::LectorAjustes lector(Basico::rutaExistente(nombre));
    if (!lector.abierto())
        return l;
    l.existe = true;
    QString ultima;
    for (int k = 0; k < kLineas; ++k) {
        if (!lector.fin()) {
            ultima = lector.leeLinea();
            ++l.lineas;
        }
        l.ajustes.lineas[size_t(k)] = ultima;
    }
    return l;
}

std::optional<QString> guarda(int tipo, const Ajustes& a) {
    const QString ruta = Basico::rutaExistente(fichero(tipo));
    ficheros::EscritorAjustes w(ruta);
    for (const QString& linea : a.lineas)
        w.imprime(linea);
    const QByteArray datos = w.texto().toUtf8();
    w.descarta();
    QString motivo;
    if (ficheros::reemplaza(ruta, [&datos](QFile& f) { return f.write(datos) == datos.size(); }, &motivo))
        return std::nullopt;
    return motivo.isEmpty() ? QStringLiteral("error de escritura") : motivo;
}

QString avisoEscritura(int tipo, const QString& motivo) {
    return QStringLiteral("No se ha podido guardar el fichero %1: %2").arg(fichero(tipo), motivo);
}

bool creaSiFalta(int tipo) {
    const QString nombre = fichero(tipo);
    if (Basico::existeEnDatos(nombre))
        return true;
    return Basico::existeEnDatos(modelo(tipo)) &&
           ficheros::copia(Basico::rutaExistente(modelo(tipo)), Basico::rutaExistente(nombre), false);
}

}  // namespace etiquetasClientes
