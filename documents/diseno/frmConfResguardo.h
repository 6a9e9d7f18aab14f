#pragma once
// "Configuración de resguardos": the layout of the repair receipt
// (Resguardo.ini), with a preview of the receipt on the printer page.
// Aceptar (F6) writes the 25 lines and closes, or says why it could not and
// stays; Salir (Esc) closes without saving.
//
// The repair-receipt printing reads resguardo::Lee_Resguardo, never this
// window.

#include "documents/diseno/receptor_foto.h"
#include "documents/diseno/resguardo.h"
#include "platform/ui/teclas.h"

#include <QHash>
#include <QImage>
#include <QWidget>

class LienzoPagina;
class QLabel;

class frmConfResguardo : public QWidget, public ui::ConTeclas, public ReceptorFoto {
    Q_OBJECT
public:
    explicit frmConfResguardo(QWidget* padre = nullptr);

    // The menu entry: reads the file (creating it) and shows the window.
    static void abre();

    const resguardo::Resguardo& valores() const { return m_resguardo; }
    QWidget* control(const QString& nombre) const { return m_cajas.value(nombre); }
    LienzoPagina* Picture1() const { return m_lienzo; }
    const QImage& imgLogo() const { return m_logo; }

    void Dibuja_Resguardo();
    void Graba_Resguardo();
    void Elige_Logo();

    void teclaAceptar() override { Graba_Resguardo(); }
    bool enterPasaDeCampo(QWidget* campo) const override;

    void fijaRutaLogo(const QString& ruta) override;
    void quitaRutaLogo() override { fijaRutaLogo(QString("")); }
    void fotoCerrada() override { Dibuja_Resguardo(); }

private:
    void carga();
    void cambia(const QString& caja, const QString& valor);

    resguardo::Resguardo m_resguardo;
    ficheros::LecturaAjustes m_lectura;  // what the save may replace
    QHash<QString, QWidget*> m_cajas;
    LienzoPagina* m_lienzo = nullptr;
    QLabel* m_ruta = nullptr;
    QImage m_logo;
    bool m_cargado = false;  // boCargado
};
