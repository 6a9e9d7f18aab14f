#pragma once
// The import menu: one button per import kind of imp_menu.ini. Closing it
// ends the program, once a run in progress has ended.

#include "importer/menu_importacion.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QScrollArea;

namespace vertula {

class frmVertula;

class frmMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;

    // Reads the menu file of `carpeta` (the program folder), builds the
    // buttons, centres the window and shows it. A missing file: a message
    // naming it, and a menu without buttons; a file of more than ficheros::kMaxGruposMenuImportacion
    // kinds: a message naming it, and the first ones. Buttons that do not
    // fit the screen are reached by scrolling.
    void Entrar(const QString& carpeta);

    const QList<ficheros::GrupoMenuImportacion>& grupos() const { return m_grupos; }
    const QList<QPushButton*>& botones() const { return m_botones; }
    frmVertula* asistente() const { return m_asistente; }
    // Button i (from 1) pressed.
    void pulsa(int indice);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void enMarcha(bool enMarcha);

    QString m_carpeta;
    QScrollArea* m_desplazamiento;
    QWidget* m_botonera;  // the buttons, inside m_desplazamiento
    QList<ficheros::GrupoMenuImportacion> m_grupos;
    QList<QPushButton*> m_botones;
    QPointer<frmVertula> m_asistente;
    bool m_enMarcha = false;
    bool m_cerrarAlAcabar = false;
};

}  // namespace vertula
