#include "core/dialogos/preguntas_recordadas.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

namespace preguntas {

namespace {

struct Entrada {
    QString mensaje;
    QString encabezado;
    QString respuesta;
};

// Whole entries only: a fragment at the end of the file is no answer.
QList<Entrada> leeEntradas(bool* hayFichero = nullptr) {
    const QString ruta = Basico::rutaExistente(kFichero);
    const bool existe = ficheros::existe(ruta);
    if (hayFichero)
        *hayFichero = existe;
    QList<Entrada> r;
    if (!existe)
        return r;
    ficheros::LectorAjustes lector(ruta);
    const QStringList lineas = lector.leeLineasHastaFin();
    for (qsizetype i = 0; i + 2 < lineas.size(); i += 3)
        r.append({lineas[i], lineas[i + 1], lineas[i + 2]});
    return r;
}

bool esLaPregunta(const Entrada& e, const QString& mensaje, const QString& encabezado) {
    return e.mensaje == mensaje && e.encabezado == encabezado;
}

bool tieneSaltos(const QString& t) {
    return t.contains(u'\n') || t.contains(u'\r');
}

}  // namespace

int Preguntado(const QString& Mensaje, const QString& Encabezado) {
    for (const Entrada& e : leeEntradas()) {
        if (esLaPregunta(e, Mensaje, Encabezado))
            return int(vb::Val(e.respuesta.trimmed()));
    }
    return 0;
}

bool Graba_Respuesta(const QString& Mensaje, const QString& Encabezado, int Valor) {
    if (tieneSaltos(Mensaje) || tieneSaltos(Encabezado))
        return false;
    ficheros::EscritorAjustes f(Basico::rutaExistente(kFichero), ficheros::EscritorAjustes::Modo::Anade);
    f.imprime(Mensaje);
    f.imprime(Encabezado);
    f.imprime(QString::number(Valor));
    return f.cierra();
}

bool Elimina_Grabacion_Respuesta(const QString& Mensaje, const QString& Encabezado) {
    const QList<Entrada> entradas = leeEntradas();
    ficheros::EscritorAjustes f(Basico::rutaExistente(kFichero));
    for (const Entrada& e : entradas) {
        if (esLaPregunta(e, Mensaje, Encabezado))
            continue;
        f.imprime(e.mensaje);
        f.imprime(e.encabezado);
        f.imprime(e.respuesta);
    }
    return f.cierra();
}

const std::array<Conocida, kConocidas>& conocidas() {
    static const std::array<Conocida, kConocidas> lista = {{
        {"Alta automática de artículos", "Dicho Artículo no fue dado de alta. ¿ Desea darlo de alta ahora ?", true},
        {"Alta automática de clientes", "Dicho cliente no existe, ¿desea darlo de alta ahora?", true},
        {"Aviso de cambio de precios",
         "Existe variación en el precio de compra del artículo introducido. ¿Desea ver la ficha del mismo para "
         "revisar sus precios?",
         true},
        {"Grabar documento antes de imprimir", "No grabó el presente documento. ¿Desea grabarlo antes de imprimirlo?",
         true},
        {"Impresión al cerrar documento", "No se han impreso los datos. ¿Desea imprimirlos ahora?", true},
        {"Impresión de referencia del proveedor en compras",
         "¿Desea imprimir este documento con las referencias del proveedor en vez de con los códigos del artículo?",
         true},
        {"Mostrar componentes de artículos", "El artículo a introducir es compuesto. ¿Desea mostrar sus componentes?",
         false},
    }};
    return lista;
}

}  // namespace preguntas
