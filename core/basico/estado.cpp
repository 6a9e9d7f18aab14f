/*
 * Holds the values shared across the program as plain globals: user, currencies, taxes, due dates,
 * listing, configuration and fonts. They start blank or zero, and reiniciaEstado returns them to
 * that state. The currency helpers read Moneda_Trabajo at each call, so a change to it takes
 * effect at once.
 */
#include "core/basico/estado.h"

#include "platform/vb/numeros.h"

namespace Basico {

QString Usuario_Actual;
QString Perfil_Actual;

QString Nombre_Moneda1;
QString Nombre_Moneda2;
QString Moneda_Trabajo;
double Cambio_Monedas = 0;
QString Simbolo_Moneda1;
QString Simbolo_Moneda2;

bool esMoneda1(const QString& moneda) {
    return vb::Val(moneda) == 1.0;
}

bool trabajaEnMoneda1() {
    return esMoneda1(Moneda_Trabajo);
}

// With Moneda_Trabajo "1", "Total" becomes "Total1"; any other value, including the empty text
// left by a reset, gives "Total2".
QString columnaDeTrabajo(const QString& raiz) {
    return raiz + (trabajaEnMoneda1() ? u'1' : u'2');
}

std::array<QString, 3> Nombres_Impuestos;
std::array<double, 3> Tipos_Impuestos = {};
double Retencion_IRPF = 0;

std::array<quint8, 9> Valores_ConfGen = {};

QString Serie_Actual;

// The Num_ counts are variables of their own, not the lists' sizes, so code that changes a list
// has to keep its count in step.
int Num_Venc = 0;
QList<QString> Fechas_Venc;
QList<double> Importes_Venc;
int Num_Cobros = 0;
QList<QString> Fechas_Cobro;
QList<QString> Bancos_Cobro;
QList<double> Importes_Cobro;

int Num_Lineas_Obra = 0;
QList<Linea_Obra> Lineas_Obra;
int Num_Tecnicos = 0;
QList<QString> Nombres_Tecnicos;

int Num_Columnas_Listado = 0;
// Room for 16 columns, indexes 0 to 15; operator[] on these arrays does not check the index.
std::array<QString, 16> Campos_Listado;
std::array<double, 16> Anchos_Listado = {};
int Num_Filas_Listado = 0;
QList<Fila_Listado> Filas_Listado;
std::array<QString, 6> Etiquetas_Filtro;
std::array<QString, 6> Valores_Filtro;

QList<Linea_Configuracion> Lineas_Configuracion;
int Num_Lineas_Configuracion = 0;
int Ultima_Seccion_Configuracion = 0;

Tipo_Letra Fuente_Elegida;
Tipo_Letra Letra_Impresion;
std::array<Tipo_Letra, 14> Letras_Ticket;

// Covers every global defined above; a new one needs its line here too, or its old value would
// survive the reset.
void reiniciaEstado() {
    Usuario_Actual.clear();
    Perfil_Actual.clear();

    Nombre_Moneda1.clear();
    Nombre_Moneda2.clear();
    Moneda_Trabajo.clear();
    Cambio_Monedas = 0;
    Simbolo_Moneda1.clear();
    Simbolo_Moneda2.clear();

    Nombres_Impuestos = {};
    Tipos_Impuestos = {};
    Retencion_IRPF = 0;

    Valores_ConfGen = {};

    Serie_Actual.clear();

    Num_Venc = 0;
    Fechas_Venc.clear();
    Importes_Venc.clear();
    Num_Cobros = 0;
    Fechas_Cobro.clear();
    Bancos_Cobro.clear();
    Importes_Cobro.clear();

    Num_Lineas_Obra = 0;
    Lineas_Obra.clear();
    Num_Tecnicos = 0;
    Nombres_Tecnicos.clear();

    Num_Columnas_Listado = 0;
    // Assigning {} blanks the elements but keeps all 16, whereas a cleared list has no element
    // left to index.
    Campos_Listado = {};
    Anchos_Listado = {};
    Num_Filas_Listado = 0;
    Filas_Listado.clear();
    Etiquetas_Filtro = {};
    Valores_Filtro = {};

    Lineas_Configuracion.clear();
    Num_Lineas_Configuracion = 0;
    Ultima_Seccion_Configuracion = 0;

    Fuente_Elegida = Tipo_Letra();
    Letra_Impresion = Tipo_Letra();
    Letras_Ticket = {};
}

}  // namespace Basico
